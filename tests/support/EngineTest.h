#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "support/Paths.h"

// An empty stage over the shipped content, with no window. Any error logged and not taken fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Adds a content file for this test alone: AddContent("Templates/Lamp.json", "{...}"). It replaces a shipped file
    // of that path, unless that has been loaded already.
    void AddContent(std::string_view file, std::string_view text);
    // Instantiates a template written in the test.
    Object& Spawn(std::string_view json, Object* parent = nullptr);

    // Runs frames of 1/60 s, which move the simulated clock too.
    void Frames(int count = 1);
    void Wait(float seconds);

    // The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();

private:
    TempFolder content, data;
    std::vector<std::string> errors;
    Log::Sink earlierSink;
    int spawned = 0;
};
