#pragma once

#include <algorithm>
#include <vector>

// For services of which one instance is in use at a time (the content, the configuration): the newest
// instance alive is the current one. Tests replace them in any order, so each instance removes only
// itself when it ends.
template <class T> class TCurrentInstance
{
public:
    static T* Get()
    {
        const std::vector<T*>& Instances = Stack();
        return Instances.empty() ? nullptr : Instances.back();
    }

protected:
    TCurrentInstance() { Stack().push_back(static_cast<T*>(this)); }
    ~TCurrentInstance() { StopBeingCurrent(); }
    TCurrentInstance(const TCurrentInstance&) = delete;
    TCurrentInstance& operator=(const TCurrentInstance&) = delete;

    // For an instance whose last work must already see its successor (or none) as current.
    void StopBeingCurrent() { std::erase(Stack(), static_cast<T*>(this)); }

private:
    static std::vector<T*>& Stack()
    {
        static std::vector<T*> Instances;
        return Instances;
    }
};
