/*
 * Holds KnownCast to the answers of dynamic_cast over a small family of classes, with hits, misses
 * and casts to a second base. Each object is cast to four targets, twice over and also as const,
 * so that a remembered answer is compared as well as a fresh one.
 */
#include "engine/base/KnownCast.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <typeinfo>

namespace {

struct Thing {
    virtual ~Thing() = default;
    int weight = 1;
};
struct Pressable {
    virtual ~Pressable() = default;
    int presses = 0;
};
struct Shown : Thing {
    float alpha = 1;
};
// The interface lies after the base, so a cast must move the pointer.
struct Button final : Shown, Pressable {};
struct Label final : Shown {};
struct Switch : Thing, Pressable {};
struct Lever final : Switch {};

template <class To>
void ExpectAsDynamicCast(Thing& thing) {
    // Twice: the first looks the class up, the second uses what it learnt.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(KnownCast<To>(&thing), dynamic_cast<To*>(&thing))
            << typeid(thing).name() << " as " << typeid(To).name();
        EXPECT_EQ(KnownCast<const To>(static_cast<const Thing*>(&thing)), dynamic_cast<const To*>(&thing));
    }
}

TEST(KnownCastTest, GivesWhatDynamicCastGivesForEachClassAndTarget) {
    Button button;
    Label label;
    Switch toggle;
    Lever lever;
    Thing plain;
    // The button and the lever come round again after the other classes, to show that their
    // remembered answers were not disturbed.
    for (Thing* thing : std::initializer_list<Thing*>{&button, &label, &toggle, &lever, &plain, &button, &lever}) {
        ExpectAsDynamicCast<Pressable>(*thing);
        ExpectAsDynamicCast<Shown>(*thing);
        ExpectAsDynamicCast<Switch>(*thing);
        ExpectAsDynamicCast<Button>(*thing);
    }
    // Compared as void*, because comparing a Pressable* with a Button* would first convert the
    // latter and hide the offset.
    EXPECT_NE(static_cast<void*>(KnownCast<Pressable>(static_cast<Thing*>(&button))), static_cast<void*>(&button));
    EXPECT_EQ(KnownCast<Pressable>(static_cast<Thing*>(nullptr)), nullptr);
}

}  // namespace
