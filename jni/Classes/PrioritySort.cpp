/*
 * Picks one of two stable sorts by list length, both rearranging the caller's own array. Each
 * reads an entry's priority once, before anything moves, so the callback is never consulted during
 * the sorting itself.
 */
#include "PrioritySort.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "petal/Log.h"
#include "petal/RefPtr.h"

void PrioritySort::sort(petal::Array* list, const PriorityOf& priorityOf) {
    // Up to two lines for each of the n × (n − 1) comparisons: written out together.
    petal::LogBatch lines;
    if (list->count() <= kTracedLength) {
        traced(list, priorityOf);
    } else {
        untraced(list, priorityOf);
    }
    petal::log("Sorted Array Count End %d", static_cast<int>(list->count()));
}

void PrioritySort::traced(petal::Array* list, const PriorityOf& priorityOf) {
    const int count = static_cast<int>(list->count());
    std::vector<int> priorities;
    for (petal::Ref* entry : *list) {
        priorities.push_back(priorityOf(entry));
    }
    for (int x = 0; x < count; ++x) {
        // Every pass runs the full length, even once sorted: 3, 1, 2 becomes 1, 2, 3 in the first
        // pass, and two more passes only log.
        for (int y = 0; y + 1 < count; ++y) {
            const auto at = static_cast<std::size_t>(y);
            petal::log("Sorted Array y==%d x==%d", y, x);
            petal::log("Sorted Array obj==%d obj1==%d", priorities[at], priorities[at + 1]);
            // Strictly greater, so equal neighbours never swap; priorities and list must swap
            // together to stay aligned.
            if (priorities[at] > priorities[at + 1]) {
                std::swap(priorities[at], priorities[at + 1]);
                list->exchangeObjectAtIndex(at, at + 1);
                petal::log("Sorted Array Count %d", count);
            }
        }
    }
}

void PrioritySort::untraced(petal::Array* list, const PriorityOf& priorityOf) {
    // These references keep entries alive while slots are overwritten: turning A, B into B, A
    // replaces A before it is written back.
    std::vector<std::pair<int, petal::RefPtr<petal::Ref>>> entries;
    entries.reserve(list->count());
    for (petal::Ref* entry : *list) {
        entries.emplace_back(priorityOf(entry), entry);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t index = 0; index < entries.size(); ++index) {
        list->replaceObjectAtIndex(index, entries[index].second.get());
    }
}
