#pragma once

#include <string>
#include <vector>

class ContentReader;
struct Data;

// One term of a transition's condition: "Open", "!Open", "Speed > 0.1", "State == 2", "end" or "time >= 0.9".
struct TransitionTerm {
    enum class Subject { Parameter, Time, End };
    enum class Test { Equal, NotEqual, AtLeast, AtMost, Greater, Less };

    Subject subject = Subject::Parameter;
    std::string name;
    int parameter = 0;  // Set by the controller.
    Test test = Test::NotEqual;
    float number = 0;

    bool HoldsFor(float value) const;
};

// When a state is entered. Content writes terms joined by "&&", and alternatives of those joined by "||".
struct Transition {
    using Terms = std::vector<TransitionTerm>;

    std::vector<Terms> alternatives;
    int state = -1;  // Set by the controller.

    void Read(const Data& data, ContentReader& reader);
};
