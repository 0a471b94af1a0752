/*
 * Lets tests compare the order of lifecycle calls across objects by having each component append
 * to one common list.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace tessera::test {

// A behaviour that writes each lifecycle call, as "<label>.<call>", into a shared journal.
class Recorder : public Behaviour {
public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    // Open to tests and derived classes too: label "r" with "t1" gives "r.t1".
    void Note(const std::string& what) { journal_.push_back(label_ + "." + what); }

protected:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Held by reference, so the journal must outlive the component, including its OnDestroy.
    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace tessera::test
