#pragma once

#include <algorithm>
#include <vector>

// Counts a queue of deferred records down by the frame time and hands each due record to Callback, in
// queue order; due records, and every record equal to one of them, then leave the queue. A record whose
// timer is 0 is due at once. Records queued during the pass wait for the next one. Each callback gets a
// copy of its record, so it may queue records, here or elsewhere, and remove them: a record removed by an
// earlier callback of the pass is not handed over.
template <class TRecord, class FCallback>
void TickDelayed(float DeltaSeconds, std::vector<TRecord>& Queue, FCallback&& Callback)
{
    std::vector<TRecord> Due;
    const size_t Count = Queue.size();
    for (size_t Index = 0; Index < Count; ++Index)
    {
        TRecord& Record = Queue[Index];
        if (Record.Timer > 0.f)
        {
            Record.Timer = std::max(Record.Timer - DeltaSeconds, 0.f);
        }
        if (Record.Timer <= 0.f)
        {
            Due.push_back(Record);
        }
    }
    for (const TRecord& Record : Due)
    {
        if (std::find(Queue.begin(), Queue.end(), Record) != Queue.end())
        {
            Callback(Record);
        }
    }
    if (!Due.empty())
    {
        std::erase_if(Queue, [&Due](const TRecord& Record)
                      { return std::find(Due.begin(), Due.end(), Record) != Due.end(); });
    }
}
