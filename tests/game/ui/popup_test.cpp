/*
 * Steps popups at 1/60 s a frame and checks how they open, hold back touches, close by fading,
 * growing or rewinding, and get created through the helper. A builder function serves as the
 * template: the fixture's Open copies it under a canvas and calls InitPopup, which puts the
 * background layer in as first child and begins the opening. A test then sets callbacks, runs
 * frames and reads scales and alphas. A closed popup is destroyed, so closing values are gathered
 * inside OnClosed, and afterwards only an object handle may be asked about it.
 */
#include "game/ui/popup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/ui/popup_helper.h"
#include "game/ui/popup_transition.h"
#include "game/ui/ui_scenario.h"
#include "support/engine_fixture.h"

namespace {

using ui_scenario::kFrame;

// A popup that keeps its opening sequence, so it can close by rewinding.
class KeptPopup : public game::Popup {
public:
    bool IsAutoKill() const override { return false; }
};

// A popup root stretched over the canvas whose content (a 400 × 300 panel) sits in the
// top-left corner, away from the centre of the screen.
template <class P = game::Popup>
void BuildPopup(engine::GameObject& root) {
    root.AddComponent<engine::UiRect>().Stretch();
    // The opening must end at exactly this alpha; the first test compares the layer with 0.75 once
    // the sequence is over.
    root.AddComponent<P>().SetBackgroundAlpha(0.75f);
    engine::GameObject& content = root.engine().CreateObject("Content", &root.transform());
    // Keeping the panel off the centre matters to the touch test: its tap there has to meet the
    // background layer, not this panel's image.
    content.AddComponent<engine::UiRect>().Place({0, 1}, {400, 300}, {220, -170});
    content.AddComponent<engine::UiImage>();
}

struct PopupFixture : testing_support::EngineFixture {
    PopupFixture() {
        ui_scenario::SetOutput(engine, {1280, 720});
        canvas = &engine.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    template <class P = game::Popup>
    P& Open() {
        // No frame runs between the copy and the return, so a test can still set OnShow or
        // OnClosed before the opening moves. The returned reference is good only until the popup
        // closes.
        engine::GameObject& root = engine.Instantiate({"TestPopup", BuildPopup<P>}, canvas->transform());
        P& popup = *root.GetComponent<P>();
        popup.InitPopup();
        return popup;
    }
    static engine::Transform& Content(game::Popup& p) { return *p.transform().Find("Content"); }
    // Child 0 is the background layer only after InitPopup has inserted it in front of the
    // content; before that, index 0 would be the content itself.
    static engine::UiImage& Background(game::Popup& p) {
        return *p.transform().GetChild(0)->gameObject().GetComponent<engine::UiImage>();
    }
    // Steps until the popup is gone or `seconds` of real time have passed; the real time it took.
    float RunUntilClosed(const engine::GameObject& popup, float seconds) {
        // Taken before the first step, because the object behind the reference may be destroyed
        // inside the loop while the handle can still be asked.
        const engine::ObjectHandle handle = popup.Handle();
        float t = 0;
        while (engine.IsAlive(handle) && t < seconds) {
            engine.Frame(kFrame);
            t += kFrame;
        }
        // A sum of whole frames, so callers compare it with a tolerance of two frames. On a
        // timeout it is roughly `seconds`, which is why liveness is checked apart from it.
        return t;
    }

    engine::GameObject* canvas = nullptr;
};

TEST(Popup, OpensOnRealTimeWhilePausedAndShowsOnlyWhenGrown) {
    PopupFixture f;
    // With scaled time standing still, progress in the frames below can come only from real time.
    f.engine.time().SetTimeScale(0);
    int shows = 0;
    float shownAt = -1, t = 0, largest = 0;
    game::Popup& popup = f.Open();
    // Setting the callback after Open is early enough: it is due some 0.2 s later, not during
    // InitPopup.
    popup.OnShow = [&] {
        ++shows;
        shownAt = t;
    };

    engine::Transform& content = PopupFixture::Content(popup);
    EXPECT_FLOAT_EQ(content.LocalScale().x, 0.5f) << "the content starts at half size";
    ASSERT_EQ(popup.transform().GetChild(0)->gameObject().Name(), "BG") << "the layer goes behind the content";
    EXPECT_EQ(popup.transform().GetChild(1), &content);
    EXPECT_FLOAT_EQ(PopupFixture::Background(popup).Alpha(), 0.0f);

    // About 30 frames, well past the 0.2 s opening, so the overshoot has settled and a second
    // OnShow would be counted.
    while (t < 0.5f) {
        f.engine.Frame(kFrame);
        t += kFrame;
        largest = std::max(largest, content.LocalScale().x);
        // t already includes the frame just run. The bound is 0.2 - 0.0167 = 0.183 s, so the check
        // stops a frame short of the due time and rounding cannot trip it.
        if (t < 0.2f - kFrame) {
            EXPECT_EQ(shows, 0) << "too early at " << t;
        }
    }
    EXPECT_EQ(shows, 1);
    // The callback runs inside Frame, before t is advanced, so it notes the start of its frame:
    // firing in the 12th frame gives 11/60 = 0.183, within the 0.025 allowed.
    EXPECT_NEAR(shownAt, 0.2f, kFrame * 1.5f);
    EXPECT_GT(largest, 1.02f) << "the panel overshoots a little";
    EXPECT_FLOAT_EQ(content.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(PopupFixture::Background(popup).Alpha(), 0.75f);
}

TEST(Popup, BackgroundSwallowsTouchesAndDoesNotClose) {
    PopupFixture f;
    // Created before the popup, so the popup's root becomes a later sibling and lies above this
    // button.
    engine::GameObject& behind = f.engine.CreateObject("Behind", &f.canvas->transform());
    behind.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {300, 200});
    behind.AddComponent<engine::UiImage>();
    int clicks = 0;
    behind.AddComponent<engine::UiButton>().OnClick().Add([&] { ++clicks; });
    const engine::Vec2 centre = ui_scenario::CentreOf(behind);

    game::Popup& popup = f.Open();
    const engine::ObjectHandle handle = popup.gameObject().Handle();
    // Half a second lets the opening finish, so the tap meets a fully shown popup.
    ui_scenario::Frames(f.engine, 30);
    ui_scenario::TapAt(f.engine, centre);
    // Gives a close, had the tap started one, time to finish before the popup is checked for being
    // alive.
    ui_scenario::Frames(f.engine, 30);
    EXPECT_EQ(clicks, 0) << "the touch stopped at the dark layer";
    EXPECT_TRUE(f.engine.IsAlive(handle)) << "touching the layer does not close the popup";

    popup.PlayClosePopup2();
    f.RunUntilClosed(popup.gameObject(), 1);
    // The same point as before, which shows that the layer alone had kept the first tap from the
    // button.
    ui_scenario::TapAt(f.engine, centre);
    EXPECT_EQ(clicks, 1) << "with the popup gone the button answers again";
}

TEST(Popup, FadingCloseRunsOnClosedOnceWhenAskedTwice) {
    PopupFixture f;
    game::Popup& popup = f.Open();
    ui_scenario::Frames(f.engine, 20);
    int closed = 0, destroyedChildren = 0;
    popup.OnClosed = [&] {
        ++closed;
        // Read while the popup is closing: both children are still attached when OnClosed runs, so
        // the count is 2 and the background's alpha can be read as well.
        destroyedChildren = popup.transform().ChildCount();
        EXPECT_NEAR(PopupFixture::Background(popup).Alpha(), game::Popup::kCloseFadeAlpha, 1e-4);
    };
    // Fetched before closing starts; RunUntilClosed turns it into a handle before the object can
    // go.
    const engine::GameObject& root = popup.gameObject();
    popup.PlayClosePopup2();
    popup.PlayClosePopup2();
    const float took = f.RunUntilClosed(root, 1);
    // Extra frames after the popup is gone, so that a late second OnClosed from the repeated
    // request would show in the count.
    ui_scenario::Frames(f.engine, 20);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(destroyedChildren, 2) << "BG and the content go with the popup";
    EXPECT_NEAR(took, game::Popup::kCloseDuration, 2 * kFrame);
}

TEST(Popup, GrowingCloseReachesOneAndAHalfOnRealTime) {
    PopupFixture f;
    game::Popup& popup = f.Open();
    ui_scenario::Frames(f.engine, 20);
    // Stopped only after 20 frames (0.33 s) have completed the opening, so just the close is
    // tested against a halted clock.
    f.engine.time().SetTimeScale(0);
    engine::Vec3 atClose{};
    popup.OnClosed = [&] { atClose = popup.transform().LocalScale(); };
    popup.PlayClosePopup();
    const engine::GameObject& root = popup.gameObject();
    const float took = f.RunUntilClosed(root, 1);
    EXPECT_NEAR(took, game::Popup::kCloseDuration, 2 * kFrame);
    // Compared exactly: the scale must land on its end value before OnClosed runs, not merely come
    // near it.
    EXPECT_EQ(atClose, (engine::Vec3{1.5f, 1.5f, 1.5f}));
}

TEST(Popup, RewindingCloseOnlyWhileTheOpeningSequenceLives) {
    struct Case {
        const char* what;
        bool kept;
        float askAfter;  // seconds after opening
        // False means the request is ignored and the popup outlives the full second that
        // RunUntilClosed allows.
        bool closes;
        float closesWithin;
    };
    // A rewind lasts as long as the opening had played: the full 0.2 s when asked after its end,
    // 0.1 s when asked at 0.1 s. Without a kept sequence nothing is left to rewind once the
    // opening is over.
    const Case cases[] = {
        {"a kept opening rewinds fully", true, 0.5f, true, 0.2f},
        {"a discarded opening ignores it", false, 0.5f, false, 0},
        {"mid-opening it reverses from where it stands", false, 0.1f, true, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopupFixture f;
        game::Popup& popup = c.kept ? static_cast<game::Popup&>(f.Open<KeptPopup>()) : f.Open();
        engine::Transform& content = PopupFixture::Content(popup);
        engine::Vec3 contentAtClose{};
        float bgAtClose = -1;
        popup.OnClosed = [&] {
            contentAtClose = content.LocalScale();
            bgAtClose = PopupFixture::Background(popup).Alpha();
        };
        // Adding 0.5 rounds to the nearest frame, so 0.5 s gives 30 and 0.1 s gives 6; plain
        // truncation could lose a frame when the quotient falls just below a whole number.
        ui_scenario::Frames(f.engine, static_cast<int>(c.askAfter / kFrame + 0.5f));
        popup.OnClickPopupBackground();
        const engine::ObjectHandle handle = popup.gameObject().Handle();
        const float took = f.RunUntilClosed(popup.gameObject(), 1);
        EXPECT_EQ(!f.engine.IsAlive(handle), c.closes);
        // With no close OnClosed never ran, so the captured values still hold their initial 0 and
        // -1.
        if (!c.closes) continue;
        EXPECT_NEAR(took, c.closesWithin, 2 * kFrame);
        // Half scale and a clear background are the values the opening starts from, so the rewind
        // went all the way back.
        EXPECT_NEAR(contentAtClose.x, 0.5f, 1e-4);
        EXPECT_NEAR(bgAtClose, 0.0f, 1e-4);
    }
}

TEST(Popup, RootWithoutChildWarnsAndStaysAsCreated) {
    PopupFixture f;
    // Built by hand, since the fixture's template would add the content child whose absence is
    // tested here.
    engine::GameObject& root = f.engine.CreateObject("Bare", &f.canvas->transform());
    root.AddComponent<engine::UiRect>().Stretch();
    auto& popup = root.AddComponent<game::Popup>();
    bool shown = false;
    popup.OnShow = [&] { shown = true; };
    // Must exist before InitPopup, which is where the warning is logged.
    engine::log::Capture log;
    popup.InitPopup();
    ui_scenario::Frames(f.engine, 30);
    EXPECT_TRUE(log.Contains("TODO: Popup:Bare need a root object as child"));
    EXPECT_EQ(root.transform().ChildCount(), 0) << "no background layer";
    EXPECT_FALSE(shown);
}

TEST(PopupHelper, CreatesFromTheCatalogueAndRemembersTheLatestDailyReward) {
    PopupFixture f;
    // Only the daily reward gets a template; the settings and game-over entries stay empty, so
    // their creators below must return null.
    game::PrefabsFactory prefabs;
    prefabs.DailyRewardPopup = {"DailyRewardPopup", BuildPopup<>};
    // A template whose root carries no popup, built tilted.
    const engine::Template plain{"Plain", [](engine::GameObject& root) {
                                     root.AddComponent<engine::UiRect>();
                                     root.transform().SetLocalEulerAngles({0, 0, 30});
                                 }};
    prefabs.Init();
    engine::Transform& parent = f.canvas->transform();

    const int before = parent.ChildCount();
    EXPECT_EQ(game::PopupHelper::CreateSettingPopup(parent), nullptr) << "no template, no popup";
    EXPECT_EQ(game::PopupHelper::CreateGameOverPopup<game::Popup>(parent), nullptr);
    EXPECT_EQ(parent.ChildCount(), before);
    EXPECT_EQ(game::PopupHelper::Open<game::Popup>(plain, parent), nullptr);
    ASSERT_EQ(parent.ChildCount(), before + 1) << "the copy stays as it was built";
    // Index `before` is the first place after the older children, thus the copy just made. Its
    // builder set 30 degrees, yet 0 is expected: the rotation is reset after building.
    EXPECT_EQ(parent.GetChild(before)->LocalEulerAngles().z, 0.0f) << "copies are created unrotated";

    game::Popup* first = game::PopupHelper::CreateDailyRewardPopup<game::Popup>(parent);
    game::Popup* second = game::PopupHelper::CreateDailyRewardPopup<game::Popup>(parent);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(game::PopupHelper::DailyRewardPopup.Get(), second);
    EXPECT_EQ(parent.GetChild(parent.ChildCount() - 1), &second->transform()) << "the newest is drawn on top";
    EXPECT_EQ(second->transform().GetChild(0)->gameObject().Name(), "BG") << "its opening has started";

    second->PlayClosePopup2();
    f.RunUntilClosed(second->gameObject(), 1);
    // The first popup is still open here, yet the remembered one becomes null instead of falling
    // back to it.
    EXPECT_EQ(game::PopupHelper::DailyRewardPopup.Get(), nullptr) << "a closed popup is not named any more";
}

}  // namespace

// A popup that notes when it wakes and first runs.
class WakeNotingPopup : public game::Popup {
public:
    // Static, so wake-ups can be counted without reaching an instance that is still asleep. They
    // outlive a test and have to be zeroed before use.
    static inline int awakened = 0, started = 0;

protected:
    void Awake() override { ++awakened; }
    void Start() override { ++started; }
};

// A popup built ahead lies hidden and asleep (no lookup, routing or drawing sees it, nothing in
// it has woken), then opens exactly as a fresh copy would: on top of what was added since,
// awake at once, started on the next frame, running its opening; its holder goes.
TEST(PopupHelper, APreparedPopupSleepsHiddenThenOpensLikeAFreshOne) {
    PopupFixture f;
    WakeNotingPopup::awakened = WakeNotingPopup::started = 0;
    engine::Transform& parent = f.canvas->transform();
    EXPECT_EQ(game::PopupHelper::Prepare({}, parent), nullptr) << "no template, nothing prepared";

    engine::GameObject* prepared = game::PopupHelper::Prepare({"TestPopup", BuildPopup<WakeNotingPopup>}, parent);
    ASSERT_NE(prepared, nullptr);
    // Added after the prepared popup, so opening has to move the popup past it to come out on top.
    engine::GameObject& later = f.engine.CreateObject("AddedLater", &parent);
    // Gives a popup that was wrongly awake the chance to wake and start before the counters are
    // read.
    f.engine.Frame(kFrame);
    EXPECT_EQ(WakeNotingPopup::awakened, 0);
    EXPECT_EQ(f.engine.FindObjectOfType<WakeNotingPopup>(), nullptr);
    EXPECT_EQ(f.engine.FindObject("TestPopup"), nullptr);
    // Counts the holder and AddedLater. Opening adds the popup and removes the holder, so the
    // number must be unchanged at the end.
    const int children = parent.ChildCount();

    WakeNotingPopup* popup = game::PopupHelper::OpenPrepared<WakeNotingPopup>(*prepared, parent);
    // The very object that was prepared is opened, not a second copy.
    ASSERT_EQ(popup, prepared->GetComponent<WakeNotingPopup>());
    EXPECT_EQ(WakeNotingPopup::awakened, 1);
    EXPECT_EQ(WakeNotingPopup::started, 0);
    EXPECT_TRUE(popup->TransitionSequence().IsActive()) << "the opening runs";
    EXPECT_EQ(f.engine.FindObjectOfType<WakeNotingPopup>(), popup);
    EXPECT_EQ(&prepared->transform().Parent()->gameObject(), f.canvas);
    EXPECT_GT(prepared->transform().SiblingIndex(), later.transform().SiblingIndex()) << "drawn on top";
    // Start is due in this frame, and the holder has to be gone by its end for the child count
    // below to match.
    f.engine.Frame(kFrame);
    EXPECT_EQ(WakeNotingPopup::started, 1);
    EXPECT_EQ(parent.ChildCount(), children) << "moved out of its holder, which went";
}
