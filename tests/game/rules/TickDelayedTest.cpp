/*
 * Runs TickDelayed over small queues of records and checks which ones reach the callback, in which
 * order, and what stays. A pass lowers the timers, collects the due records in a list the caller
 * keeps, hands them over one by one and removes them from the queue. Callbacks may change the
 * queue during the pass, so most of the care goes into records added or removed halfway.
 */
#include "game/rules/TickDelayed.h"

#include "core/CoreTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Equality compares the id and the timer together. To erase a record, a callback must name the
// timer it has at that moment.
struct FTestRecord
{
    int32 Id = 0;
    float Timer = 0.f;
    bool operator==(const FTestRecord&) const = default;
};

std::vector<int32> Ids(const std::vector<FTestRecord>& Queue)
{
    std::vector<int32> Result;
    for (const FTestRecord& Record : Queue)
    {
        Result.push_back(Record.Id);
    }
    return Result;
}
} // namespace

TEST(TickDelayed, DueRecordsReachTheCallbackInQueueOrderAndThenLeave)
{
    // With a step of 0.25, records 2 and 4 are due, one exactly and one with time to spare. Record
    // 4 has the shorter timer but comes second, as the queue's order decides. The values are exact
    // in binary, so the timers can be compared with ==.
    std::vector<FTestRecord> Queue = {{1, 0.5f}, {2, 0.25f}, {3, 1.f}, {4, 0.125f}};
    std::vector<FTestRecord> Due;
    std::vector<int32> Handed;
    const auto Callback = [&](const FTestRecord& Record) { Handed.push_back(Record.Id); };
    TickDelayed(0.25f, Queue, Due, Callback);
    EXPECT_EQ(Handed, (std::vector<int32>{2, 4}));
    EXPECT_EQ(Ids(Queue), (std::vector<int32>{1, 3}));
    EXPECT_EQ(Queue[0].Timer, 0.25f) << "the others are lowered and keep their order";
    EXPECT_EQ(Queue[1].Timer, 0.75f);
}

TEST(TickDelayed, ARecordAtZeroIsDueWithoutBeingLowered)
{
    std::vector<FTestRecord> Queue = {{1, 0.f}};
    std::vector<FTestRecord> Due;
    std::vector<FTestRecord> Handed;
    TickDelayed(0.25f, Queue, Due, [&](const FTestRecord& Record) { Handed.push_back(Record); });
    ASSERT_EQ(Handed.size(), 1u);
    // Still 0 and not -0.25: a timer that has already run out is not lowered again.
    EXPECT_EQ(Handed[0].Timer, 0.f);
    EXPECT_TRUE(Queue.empty());
}

TEST(TickDelayed, EqualRecordsLeaveTogether)
{
    // The two records with id 7 cannot be told apart. Each gets a call of its own, and neither
    // stays behind.
    std::vector<FTestRecord> Queue = {{7, 0.25f}, {8, 1.f}, {7, 0.25f}};
    std::vector<FTestRecord> Due;
    int32 Calls = 0;
    TickDelayed(0.25f, Queue, Due, [&](const FTestRecord&) { ++Calls; });
    EXPECT_EQ(Calls, 2);
    EXPECT_EQ(Ids(Queue), (std::vector<int32>{8}));
}

// Callbacks change the queue they are handed from; each change keeps the pass sound.
TEST(TickDelayed, CallbacksMayQueueAndRemoveRecords)
{
    struct FCase
    {
        std::string Name;
        std::vector<FTestRecord> Queue;
        // What the callback does on the record with this id.
        std::function<void(std::vector<FTestRecord>&, int32)> Change;
        // The ids expected at the callback, in order, and below them the ids expected to stay in
        // the queue.
        std::vector<int32> Handed;
        std::vector<int32> Left;
    };
    const std::vector<FCase> Cases = {
        {"a record queued during the pass waits for the next pass, even at zero",
         {{1, 0.f}},
         [](std::vector<FTestRecord>& Queue, int32 Id)
         {
             if (Id == 1)
             {
                 // Due by its timer, but added after the pass collected its records, so it stays
                 // for the next one.
                 Queue.push_back({2, 0.f});
             }
         },
         {1},
         {2}},
        {"many records queued at once move the queue, not the record handed over",
         {{1, 0.f}, {2, 0.f}},
         [](std::vector<FTestRecord>& Queue, int32 Id)
         {
             // A hundred additions make the vector move its storage. Record 2 must still arrive
             // intact, so what is handed over cannot lie in the queue.
             for (int32 Added = 0; Id == 1 && Added < 100; ++Added)
             {
                 Queue.push_back({100 + Added, 5.f});
             }
         },
         {1, 2},
         {}},
        {"a due record removed by an earlier callback is not handed over",
         {{1, 0.f}, {2, 0.f}, {3, 0.f}},
         [](std::vector<FTestRecord>& Queue, int32 Id)
         {
             if (Id == 1)
             {
                 // Record 2 was already due when this runs, so the pass has to check that it is
                 // still queued before handing it over. Its timer is 0 because it was not lowered.
                 std::erase(Queue, FTestRecord{2, 0.f});
             }
         },
         {1, 3},
         {}},
        {"a record removed before it is due stays removed",
         {{1, 0.f}, {2, 3.f}},
         [](std::vector<FTestRecord>& Queue, int32) {
             // The timer is 3 - 0.25 = 2.75 here, since all waiting records are lowered before the
             // first callback runs.
             std::erase(Queue, FTestRecord{2, 2.75f});
         },
         {1},
         {}},
    };
    for (const FCase& Case : Cases)
    {
        std::vector<FTestRecord> Queue = Case.Queue;
        std::vector<FTestRecord> Due;
        std::vector<int32> Handed;
        TickDelayed(0.25f, Queue, Due,
                    [&](const FTestRecord& Record)
                    {
                        Handed.push_back(Record.Id);
                        Case.Change(Queue, Record.Id);
                    });
        EXPECT_EQ(Handed, Case.Handed) << Case.Name;
        std::vector<int32> Left = Ids(Queue);
        // The records added in bulk are left out, so the table lists only those that matter.
        std::erase_if(Left, [](int32 Id) { return Id >= 100; });
        EXPECT_EQ(Left, Case.Left) << Case.Name;
    }
}

// The due list is kept from pass to pass: a later pass with fewer due records hands over and removes only
// its own, whatever an earlier pass left further down the list.
TEST(TickDelayed, AKeptDueListHoldsOnlyThisPassesRecords)
{
    std::vector<FTestRecord> Due;
    std::vector<FTestRecord> Queue = {{1, 0.f}, {2, 0.f}, {3, 0.f}};
    TickDelayed(0.25f, Queue, Due, [](const FTestRecord&) {});
    ASSERT_TRUE(Queue.empty());
    // Two records are due where the pass before had three. Record 3 goes from 0.5 to 0.25 and has
    // to stay.
    Queue = {{4, 0.f}, {2, 0.f}, {3, 0.5f}};
    std::vector<int32> Handed;
    TickDelayed(0.25f, Queue, Due, [&](const FTestRecord& Record) { Handed.push_back(Record.Id); });
    EXPECT_EQ(Handed, (std::vector<int32>{4, 2}));
    EXPECT_EQ(Ids(Queue), (std::vector<int32>{3}))
        << "a record equal to one left from the earlier pass stays";
}
