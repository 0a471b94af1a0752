/*
 * Keeps one entry per tag, found by linear search. Forgetting only marks the entry invalid, so a
 * later Store refills it in place; kept_ counts the valid ones.
 */
#include "platform/engine/TagIndex.h"

namespace tessera {

const std::vector<GameObject*>* TagIndex::Find(std::string_view tag) const {
    for (const Answer& answer : answers_) {
        if (answer.valid && answer.tag == tag) return &answer.objects;
    }
    return nullptr;
}

void TagIndex::Store(std::string_view tag, const std::vector<GameObject*>& found) {
    for (Answer& answer : answers_) {
        if (answer.tag != tag) continue;
        answer.objects.assign(found.begin(), found.end());
        // Refilling a still valid entry must not count twice, or kept_ would stay above 0.
        if (!answer.valid) ++kept_;
        answer.valid = true;
        return;
    }
    answers_.push_back({std::string(tag), found, true});
    ++kept_;
}

void TagIndex::ForgetKept(std::string_view tag) {
    for (Answer& answer : answers_) {
        if (!answer.valid || answer.tag != tag) continue;
        answer.valid = false;
        --kept_;
        return;
    }
}

}  // namespace tessera
