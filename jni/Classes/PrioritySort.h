#pragma once

#include <cstddef>
#include <functional>

#include "petal/Array.h"
#include "petal/Ref.h"

// Orders a list by ascending priority in place, entries of equal priority keeping their order.
// A list of up to `kTracedLength` entries (every list a configuration document may hold) is
// sorted as a bubble sort of n passes that logs each step: "Sorted Array y==%d x==%d" and
// "Sorted Array obj==%d obj1==%d" before each comparison, "Sorted Array Count %d" on each swap.
// A longer list is merge-sorted without those lines, so that no list costs more than a bounded
// number of steps and log lines. Either way "Sorted Array Count End %d" ends the sort.
class PrioritySort {
public:
    static constexpr std::size_t kTracedLength = 50;
    using PriorityOf = std::function<int(petal::Ref* entry)>;

    static void sort(petal::Array* list, const PriorityOf& priorityOf);

private:
    static void traced(petal::Array* list, const PriorityOf& priorityOf);
    static void untraced(petal::Array* list, const PriorityOf& priorityOf);
};
