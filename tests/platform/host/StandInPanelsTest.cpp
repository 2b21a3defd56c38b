/*
 * Checks what the desktop host shows where a phone would show advertising or hand over a photo.
 * Each test calls the host through the bridge, by class and method name as the game does, then
 * looks at the running scene for a panel or toast and reads its labels. The fixture starts the
 * host and an empty scene first, so a child of the scene can only come from the host. Time passes
 * only when a test steps the harness, and that is how panels and toasts reach their end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "game/app/LocalizationManager.h"
#include "game/app/PlatformBridge.h"
#include "platform/host/DesktopHost.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

namespace fs = std::filesystem;
using host::ConfirmationToast;
using host::DesktopHost;
using host::StandInPanel;
using localization::LanguageType;

// Walks the tree depth first, a label's own text before the texts below it. The toast tests rely
// on this order: the heading comes out as texts[0] and the place of the file as texts[1].
std::vector<std::string> textsUnder(const engine::Node* root) {
    std::vector<std::string> texts;
    for (engine::Node* child : root->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->string());
        for (std::string& text : textsUnder(child)) texts.push_back(std::move(text));
    }
    return texts;
}

bool hasText(const engine::Node* root, const std::string& text) {
    const std::vector<std::string> texts = textsUnder(root);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class StandInPanelsTest : public testing::Test {
protected:
    // The order matters: the clock and language are set before the host starts, and the scene is
    // running before a test asks for a panel. The last step lets the new scene take over.
    StandInPanelsTest() {
        harness.fixClock(1767261600);
        localization::LocalizationManager::shared()->initWithLanguageType(LanguageType::ENGLISH);
        desktopHost = DesktopHost::create(
            {sandbox.folder() / "data", sandbox.folder() / "pictures", sandbox.folder() / "share"});
        desktopHost->start();
        harness.director().runWithScene(engine::Scene::create());
        harness.step();
    }
    // Runs before the members are destroyed, so the host stops while the harness and the sandbox
    // folders still exist.
    ~StandInPanelsTest() override { desktopHost->stop(); }

    engine::Scene* scene() { return harness.director().runningScene(); }

    testing_support::Harness harness;
    testing_support::SavedStateSandbox sandbox;
    engine::Retained<DesktopHost> desktopHost;
};

TEST_F(StandInPanelsTest, ADesktopGameShowsNoAdvertisingUnlessTheStandInsAreSwitchedOn) {
    testing_support::LogCapture log;
    // Both spellings of the host class, dotted and slashed, must reach the same handler. Neither
    // may count as a problem in the log.
    bridge::callHostVoidMethod(bridge::kHostClassDotted, "showOfferWall");
    bridge::callHostVoidMethod(bridge::kHostClassSlashed, "showOfferWall");
    bridge::callHostVoidMethod(bridge::kHostClassDotted, "showVideoInterstitial");
    EXPECT_EQ(scene()->childrenCount(), 0u);
    EXPECT_EQ(desktopHost->standInPanel(), nullptr);
    EXPECT_TRUE(log.contains("shows no advertising"));
    EXPECT_EQ(log.problemCount(), 0u);
}

TEST_F(StandInPanelsTest, SwitchedOnTheyShowOneAtATimeInTheGamesLanguageAndCloseByThemselves) {
    desktopHost->showStandInPanels(true);
    struct Case {
        const char* method;
        LanguageType language;
        const char* title;
        const char* text;
    };
    for (const Case& c : {Case{"showOfferWall", LanguageType::ENGLISH, "Offer wall",
                               "On a phone, offers that pay coins show here."},
                          Case{"showVideoInterstitial", LanguageType::RUSSIAN, "Реклама",
                               "На телефоне здесь идёт короткий рекламный ролик."}}) {
        SCOPED_TRACE(c.method);
        // The language changes between the cases, so the second panel proves that its texts are
        // looked up when it opens and not when the host starts.
        localization::LocalizationManager::shared()->initWithLanguageType(c.language);
        bridge::callHostVoidMethod(bridge::kHostClassDotted, c.method);
        StandInPanel* panel = desktopHost->standInPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->parent(), scene());
        EXPECT_TRUE(hasText(panel, c.title));
        EXPECT_TRUE(hasText(panel, c.text));
        // Asks again while the first panel is still up. The scene must keep its single child.
        bridge::callHostVoidMethod(bridge::kHostClassDotted, "showVideoInterstitial");
        EXPECT_EQ(scene()->childrenCount(), 1u) << "one panel at a time";
        // A tenth of a second over the showing time, so that rounding in the summed frame times
        // cannot leave the panel up.
        harness.wait(StandInPanel::kShowSeconds + 0.1f);
        EXPECT_EQ(desktopHost->standInPanel(), nullptr);
        EXPECT_EQ(scene()->childrenCount(), 0u);
    }
}

TEST_F(StandInPanelsTest, ASavedOrSharedPhotoShowsWhereItWentOverTheNextScreensToo) {
    // Twelve pixels for a picture of 4 by 3. The colour has its top bit set and does not fit a
    // signed 32-bit literal, hence the cast.
    const std::vector<std::int32_t> pixels(4 * 3, static_cast<std::int32_t>(0xff336699));
    struct Case {
        const char* method;
        const char* heading;
        fs::path folder;
    };
    for (const Case& c : {Case{"SaveScreen", "Photo saved", sandbox.folder() / "pictures"},
                          Case{"shareScreenImage", "Photo ready to share", sandbox.folder() / "share"}}) {
        SCOPED_TRACE(c.method);
        // The arguments follow the signature ([III)V: an int array, then width and height, whose
        // product must match the array's length.
        const bridge::HostArgument arguments[] = {std::span<const std::int32_t>(pixels), 4, 3};
        bridge::callHost({bridge::kHostClassDotted, c.method, "([III)V"}, arguments);
        ConfirmationToast* toast = desktopHost->confirmation();
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->parent(), scene());
        EXPECT_TRUE(hasText(toast, c.heading));
        const std::vector<std::string> texts = textsUnder(toast);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_NE(texts[1].find(c.folder.filename().string() + "/Tobble-"), std::string::npos) << texts[1];

        // The photo screen gives way to the room: the note goes along.
        harness.director().replaceScene(engine::Scene::create());
        // Comparing the pointer after these steps shows that the same toast moved to the new
        // scene, not that a second one was made.
        harness.step(2);
        EXPECT_EQ(desktopHost->confirmation(), toast);
        EXPECT_EQ(toast->parent(), scene());
        // The toast has already been up for some frames, so waiting its full time from here is
        // certain to outlast it.
        harness.wait(ConfirmationToast::kShowSeconds);
        EXPECT_EQ(desktopHost->confirmation(), nullptr);
        EXPECT_EQ(scene()->childrenCount(), 0u);
    }
}

TEST_F(StandInPanelsTest, APhotoUnderTheHomeFolderIsShownFromIt) {
    const char* previous = std::getenv("HOME");
    // Copied, because the pointer from getenv may no longer hold the old value once setenv has
    // run.
    const std::string saved = previous ? previous : "";
    setenv("HOME", sandbox.folder().c_str(), 1);
    const std::vector<std::int32_t> pixels(4, static_cast<std::int32_t>(0xff000000));
    const bridge::HostArgument arguments[] = {std::span<const std::int32_t>(pixels), 2, 2};
    bridge::callHost({bridge::kHostClassDotted, "SaveScreen", "([III)V"}, arguments);
    // HOME is put back before the first assertion, since a failed ASSERT leaves the test at once
    // and would pass the changed value on to later tests. An unset variable is unset again, not
    // left empty.
    if (previous) {
        setenv("HOME", saved.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
    ASSERT_NE(desktopHost->confirmation(), nullptr);
    const std::vector<std::string> texts = textsUnder(desktopHost->confirmation());
    ASSERT_EQ(texts.size(), 2u);
    // With HOME at the sandbox folder, the part of the path up to it is shortened to a tilde.
    EXPECT_TRUE(texts[1].starts_with("~/pictures/Tobble-")) << texts[1];
}

}  // namespace
