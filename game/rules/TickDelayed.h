#pragma once

#include <algorithm>
#include <vector>

// Counts a queue of deferred records down by the frame time and hands each due record to Callback, in
// queue order; due records, and every record equal to one of them, then leave the queue. A record whose
// timer is 0 is due at once. Records queued during the pass wait for the next one. Each callback gets a
// copy of its record, so it may queue records, here or elsewhere, and remove them: a record removed by an
// earlier callback of the pass is not handed over. The copies are made into Due, which the queue's owner
// keeps beside it: its elements are assigned again, records that hold lists included, so that a pass
// allocates nothing once an earlier one had as many due. Only the first entries are this pass's.
template <class TRecord, class FCallback>
void TickDelayed(float DeltaSeconds, std::vector<TRecord>& Queue, std::vector<TRecord>& Due,
                 FCallback&& Callback)
{
    size_t DueCount = 0;
    const size_t Count = Queue.size();
    for (size_t Index = 0; Index < Count; ++Index)
    {
        TRecord& Record = Queue[Index];
        if (Record.Timer > 0.f)
        {
            Record.Timer = std::max(Record.Timer - DeltaSeconds, 0.f);
        }
        if (Record.Timer > 0.f)
        {
            continue;
        }
        if (DueCount < Due.size())
        {
            Due[DueCount] = Record;
        }
        else
        {
            Due.push_back(Record);
        }
        ++DueCount;
    }
    const auto DueEnd = Due.begin() + static_cast<std::ptrdiff_t>(DueCount);
    for (auto It = Due.begin(); It != DueEnd; ++It)
    {
        if (std::find(Queue.begin(), Queue.end(), *It) != Queue.end())
        {
            Callback(*It);
        }
    }
    if (DueCount > 0)
    {
        std::erase_if(Queue, [&Due, DueEnd](const TRecord& Record)
                      { return std::find(Due.begin(), DueEnd, Record) != DueEnd; });
    }
}
