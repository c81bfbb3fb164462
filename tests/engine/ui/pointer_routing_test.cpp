/*
 * Checks which element a pointer reaches and which events it gets, by feeding pointers to a small
 * canvas and comparing the log with an exact list. Most cases sit in one table: a case builds its
 * elements, one frame runs so that they start, then its play function presses, moves and releases.
 * Many of them change the scene after a routed frame, since routing keeps results between frames
 * and must notice the change. Separate tests cover the bounds routing reports for an element,
 * whether a pointer is over the interface, and how a button tints itself and calls its listeners.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_fixture.h"

namespace {

using engine::Vec2;
using ui_test::UiFixture;

// Two separate pointer ids, so that the two can be down at once, each with a receiver of its own.
constexpr int kFinger = 1;
constexpr int kFinger2 = 2;
// Elements placed at {} are centred on this output position. Offsets added to it are in output
// pixels, whose y runs down, while element positions use canvas y, which runs up.
constexpr Vec2 kCentre = UiFixture::kCentre;

// One row of the table. The name becomes part of the test's name, so it has to be unique and made
// of letters and digits only. build runs before the first frame and play after it; expected is the
// whole log, in order.
struct RoutingCase {
    const char* name;
    std::function<void(UiFixture&)> build;
    std::function<void(UiFixture&)> play;
    std::vector<std::string> expected;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoutingCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const RoutingCase& c, std::ostream* os) { *os << c.name; }

class PointerRouting : public testing::TestWithParam<RoutingCase> {};

// The whole log is compared, so an event too many or out of order fails a case just as a missing
// one does.
TEST_P(PointerRouting, DeliversExactlyTheExpectedEvents) {
    UiFixture ui;
    GetParam().build(ui);
    ui.Frames(1);  // everything starts
    GetParam().play(ui);
    EXPECT_EQ(ui.log, GetParam().expected);
}

// A button that logs its own listener events, so what it ignores shows too.
void LoggedButton(UiFixture& ui, const std::string& name, Vec2 at, bool interactable) {
    // A plain box without a Recorder, so the only entries under this name come from the button's
    // own listeners.
    engine::GameObject& o = ui.Box(name, at, {200, 100});
    auto& button = o.AddComponent<engine::UiButton>();
    button.SetInteractable(interactable);
    // Makes one listener per event word. The name is copied because the listeners run long after
    // this function has returned, while ui is held by reference and must outlive the button.
    auto log = [&ui, name](const char* what) { return [&ui, name, what] { ui.log.push_back(name + ":" + what); }; };
    button.OnPress().Add(log("press"));
    button.OnRelease().Add(log("release"));
    button.OnClick().Add(log("click"));
}

// A child of the canvas by name, active or not.
engine::GameObject& CanvasChild(UiFixture& ui, std::string_view name) {
    // Looks at the direct children only, and the first with the name wins.
    for (engine::Transform* child : ui.canvas->transform().Children())
        if (child->gameObject().Name() == name) return child->gameObject();
    // The function returns a reference, so there is no null to hand back. The exception makes
    // googletest fail the case.
    throw std::runtime_error("no such child");
}

// "Over" on top of "Behind", both under the centre.
void HeldOverTwo(UiFixture& ui) {
    // Creation order decides what is on top among siblings, so Over has to be made second. It lies
    // wholly inside Behind, so a finger that leaves Over at the centre is over Behind at once.
    ui.Recorded("Behind", {}, {300, 300});
    ui.Recorded("Over", {}, {100, 100});
}

// A finger pressed at the centre, the change made, a frame with the finger held still, then
// the release.
std::function<void(UiFixture&)> HoldAcross(std::function<void(UiFixture&)> change) {
    // change is copied into the returned function, which the table keeps long after the argument
    // is gone.
    return [change](UiFixture& ui) {
        ui.Down(kFinger, kCentre);
        change(ui);
        // No pointer event is queued for this frame, so routing has to notice the change by itself
        // and not because the finger moved.
        ui.Frames(1);
        ui.Up(kFinger, kCentre);
    };
}

// A plain tap logs enter, down, up, click and exit. The exit comes last because a lifted finger is
// no longer over anything. The element that took the down also gets the up, wherever the finger is
// by then, but a click needs the release to be over that same element.
INSTANTIATE_TEST_SUITE_P(
    Table, PointerRouting,
    testing::Values(
        RoutingCase{"TopMostButtonWins",
                    [](UiFixture& ui) {
                        ui.Recorded("Under", {}, {300, 300});
                        // Shifted by 50 it spans -100 to 200 across, so both elements cover the
                        // centre and only their order can decide.
                        ui.Recorded("Over", {50, 0}, {300, 300});
                    },
                    [](UiFixture& ui) { ui.Tap(kFinger, kCentre); },
                    {"Over:enter", "Over:down", "Over:up", "Over:click", "Over:exit"}},
        RoutingCase{"ChildDrawnOverParentTakesThePointer",
                    [](UiFixture& ui) {
                        engine::GameObject& parent = ui.Recorded("Parent", {}, {400, 400});
                        ui.Recorded("Child", {}, {100, 100}, &parent);
                    },
                    [](UiFixture& ui) {
                        ui.Tap(kFinger, kCentre);
                        // 150 is beyond the child's edge at 50 but inside the parent's at 200, so
                        // this tap goes to the parent. The first tap must not reach the parent as
                        // well: one handler takes the pointer.
                        ui.Tap(kFinger, kCentre + Vec2{150, 0});
                    },
                    {"Child:enter", "Child:down", "Child:up", "Child:click", "Child:exit", "Parent:enter",
                     "Parent:down", "Parent:up", "Parent:click", "Parent:exit"}},
        RoutingCase{"HandlerlessGraphicPassesThePointerToTheHandlerAboveIt",
                    [](UiFixture& ui) {
                        engine::GameObject& button = ui.Recorded("Button", {}, {300, 100});
                        // A box without a Recorder. It is hit first, being drawn over the button,
                        // and the search for a handler then goes up through its parents.
                        ui.Box("Icon", {}, {50, 50}, &button);
                    },
                    [](UiFixture& ui) { ui.Tap(kFinger, kCentre); },
                    {"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}},
        RoutingCase{
            "SwallowLayerBlocksWhatLiesUnder",
            [](UiFixture& ui) {
                ui.Recorded("Behind", {}, {300, 300});
                // The popup is created after Behind, so all it contains lies on top. Both it and
                // its background stretch over the whole canvas, which puts Behind out of reach
                // everywhere.
                engine::GameObject& popup = ui.engine.CreateObject("Popup", &ui.canvas->transform());
                popup.AddComponent<engine::UiRect>().Stretch();
                engine::GameObject& bg = ui.engine.CreateObject("BG", &popup.transform());
                bg.AddComponent<engine::UiRect>().Stretch();
                bg.AddComponent<engine::UiImage>(engine::Color::Clear());  // invisible yet blocking
                ui.Recorded("PopupButton", {0, 300}, {200, 100}, &popup);
            },
            [](UiFixture& ui) {
                // Hits the background, which has no handler on itself or above it, so nothing is
                // logged at all. The pointer does not fall through to Behind.
                ui.Tap(kFinger, kCentre);
                // Subtracting 300 in output pixels goes up the screen, to the button placed at
                // canvas y 300.
                ui.Tap(kFinger, kCentre - Vec2{0, 300});
            },
            {"PopupButton:enter", "PopupButton:down", "PopupButton:up", "PopupButton:click", "PopupButton:exit"}},
        RoutingCase{"NonTargetGraphicLetsThePointerThrough",
                    [](UiFixture& ui) {
                        ui.Recorded("Behind", {}, {300, 300});
                        // Unlike a graphic that merely lacks a handler, one that is no raycast
                        // target is passed over altogether, so what lies behind it is hit.
                        ui.Box("Decoration", {}, {300, 300}).GetComponent<engine::UiImage>()->SetRaycastTarget(false);
                    },
                    [](UiFixture& ui) { ui.Tap(kFinger, kCentre); },
                    {"Behind:enter", "Behind:down", "Behind:up", "Behind:click", "Behind:exit"}},
        RoutingCase{"NonInteractableButtonIgnoresPressesButBlocks",
                    [](UiFixture& ui) {
                        ui.Recorded("Behind", {}, {300, 300});
                        // Lies over Behind and covers the centre. The empty expected list says two
                        // things: the disabled button calls none of its listeners, and it still
                        // keeps the tap from Behind.
                        LoggedButton(ui, "Disabled", {}, false);
                    },
                    [](UiFixture& ui) { ui.Tap(kFinger, kCentre); },
                    {}},
        RoutingCase{"PressSlideOffReleaseExitsWithoutClick",
                    [](UiFixture& ui) {
                        ui.Recorded("Button", {}, {200, 100});
                    },
                    [](UiFixture& ui) {
                        ui.Down(kFinger, kCentre);
                        // The button ends 100 from the centre, so 300 is well outside. The exit
                        // comes with this move, and the up follows on release without a click.
                        ui.Move(kFinger, kCentre + Vec2{300, 0});
                        ui.Up(kFinger, kCentre + Vec2{300, 0});
                    },
                    {"Button:enter", "Button:down", "Button:exit", "Button:up"}},
        RoutingCase{
            "SlideOffAndBackOnStillClicks",
            [](UiFixture& ui) {
                ui.Recorded("Button", {}, {200, 100});
            },
            [](UiFixture& ui) {
                ui.Down(kFinger, kCentre);
                ui.Move(kFinger, kCentre + Vec2{300, 0});
                // Being over the button again at the release is enough for a click; the way there
                // does not matter.
                ui.Move(kFinger, kCentre);
                ui.Up(kFinger, kCentre);
            },
            {"Button:enter", "Button:down", "Button:exit", "Button:enter", "Button:up", "Button:click", "Button:exit"}},
        RoutingCase{"ReleaseOverAnotherButtonClicksNeither",
                    [](UiFixture& ui) {
                        ui.Recorded("A", {-200, 0}, {200, 100});
                        ui.Recorded("B", {200, 0}, {200, 100});
                    },
                    [](UiFixture& ui) {
                        ui.Down(kFinger, kCentre - Vec2{200, 0});
                        // B sees the finger arrive and leave but gets neither down nor up, since
                        // the press belongs to A. A gets its up although the finger is over B.
                        ui.Move(kFinger, kCentre + Vec2{200, 0});
                        ui.Up(kFinger, kCentre + Vec2{200, 0});
                    },
                    {"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}},
        RoutingCase{"TwoFingersPressTwoButtonsAtOnce",
                    [](UiFixture& ui) {
                        ui.Recorded("Left", {-400, 0}, {200, 100});
                        ui.Recorded("Right", {400, 0}, {200, 100});
                    },
                    [](UiFixture& ui) {
                        // Both presses are queued within one step, so a single frame has to route
                        // them to two receivers, in the order they were queued.
                        ui.Step([&] {
                            ui.engine.input().QueuePointer(kFinger, kCentre - Vec2{400, 0}, true);
                            ui.engine.input().QueuePointer(kFinger2, kCentre + Vec2{400, 0}, true);
                        });
                        // Released in the opposite order to the presses, so a mix-up of the two
                        // fingers' receivers would show in the log.
                        ui.Up(kFinger2, kCentre + Vec2{400, 0});
                        ui.Up(kFinger, kCentre - Vec2{400, 0});
                    },
                    {"Left:enter", "Left:down", "Right:enter", "Right:down", "Right:up", "Right:click", "Right:exit",
                     "Left:up", "Left:click", "Left:exit"}},
        RoutingCase{"ScaledUpButtonHitAreaGrowsWithItsScale",
                    [](UiFixture& ui) {
                        ui.Recorded("Button", {}, {200, 100}).transform().SetLocalScale({1.5f, 1.5f, 1});
                    },
                    [](UiFixture& ui) {
                        ui.Tap(kFinger, kCentre + Vec2{140, 0});  // past the unscaled edge at 100
                        ui.Tap(kFinger, kCentre + Vec2{160, 0});  // past the scaled edge at 150
                    },
                    {"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}},
        RoutingCase{"CollapsedElementIsNotHit",
                    [](UiFixture& ui) {
                        ui.Recorded("Behind", {}, {300, 300});
                        // At scale zero the element covers no area. It lies on top, so if its
                        // unscaled size counted it would take the tap from Behind.
                        ui.Recorded("PoppingIn", {}, {300, 300}).transform().SetLocalScale({0, 0, 0});
                    },
                    [](UiFixture& ui) { ui.Tap(kFinger, kCentre); },
                    {"Behind:enter", "Behind:down", "Behind:up", "Behind:click", "Behind:exit"}},
        RoutingCase{"ReceiverDestroyedBeforeReleaseGetsNothingMore",
                    [](UiFixture& ui) {
                        ui.Recorded("Doomed", {}, {200, 100});
                    },
                    [](UiFixture& ui) {
                        ui.Down(kFinger, kCentre);
                        ui.engine.Destroy(*ui.engine.FindObject("Doomed"));
                        // A frame passes while the finger is still down and its receiver gone.
                        // Neither this frame nor the release may send the destroyed object an
                        // exit, up or click.
                        ui.Frames(1);
                        ui.Up(kFinger, kCentre);
                    },
                    {"Doomed:enter", "Doomed:down"}},
        RoutingCase{"InactiveElementIsIgnored",
                    [](UiFixture& ui) {
                        ui.Recorded("Behind", {}, {300, 300});
                        // Made last, so it would be on top of Behind if it were active.
                        ui.Recorded("Hidden", {}, {300, 300}).SetActive(false);
                    },
                    [](UiFixture& ui) { ui.Tap(kFinger, kCentre); },
                    {"Behind:enter", "Behind:down", "Behind:up", "Behind:click", "Behind:exit"}},
        RoutingCase{"CancelledPointerReleasesWithoutClick",
                    [](UiFixture& ui) {
                        ui.Recorded("Button", {}, {200, 100});
                    },
                    [](UiFixture& ui) {
                        ui.Down(kFinger, kCentre);
                        // The finger is still over the button, where an ordinary release would
                        // click. Releasing everything at once gives the up and the exit only.
                        ui.Step([&] { ui.engine.input().QueueReleaseAll(); });
                    },
                    {"Button:enter", "Button:down", "Button:up", "Button:exit"}},
        RoutingCase{"MouseHoversWithoutPressing",
                    [](UiFixture& ui) {
                        ui.Recorded("Button", {}, {200, 100});
                    },
                    [](UiFixture& ui) {
                        // Moving the mouse over the button logs an enter with no press.
                        ui.Move(engine::kMousePointer, kCentre);
                        ui.Frames(3);  // resting: the mouse stays over it
                        // The mouse is already over the button and stays there after the release,
                        // so the tap adds no second enter and no exit. The exit comes with the
                        // move away below.
                        ui.Tap(engine::kMousePointer, kCentre);
                        ui.Move(engine::kMousePointer, kCentre + Vec2{500, 0});
                    },
                    {"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}},
        RoutingCase{"HigherSortingOrderCanvasIsOnTop",
                    [](UiFixture& ui) {
                        // The other canvas gets order 1 and is created later, so this shows that
                        // the sorting order counts and not the order of creation.
                        ui.canvas->GetComponent<engine::Canvas>()->SetSortingOrder(5);
                        ui.Recorded("OnTop", {}, {200, 100});
                        engine::GameObject& low = ui.engine.CreateObject("LowCanvas");
                        low.AddComponent<engine::Canvas>(1);
                        ui.Recorded("Below", {}, {200, 100}, &low);
                    },
                    [](UiFixture& ui) { ui.Tap(kFinger, kCentre); },
                    {"OnTop:enter", "OnTop:down", "OnTop:up", "OnTop:click", "OnTop:exit"}},
        // Routing keeps what it found between frames: each change below comes after a routed
        // frame and must still be seen.
        RoutingCase{"ElementMovedAwayUnderAHeldFingerIsLeft",
                    [](UiFixture& ui) {
                        ui.Recorded("Button", {}, {200, 100});
                    },
                    [](UiFixture& ui) {
                        ui.Down(kFinger, kCentre);
                        // Moves the button clear of the finger: it now spans 400 to 600 right of
                        // the centre. The one pixel move that follows must be tested against this
                        // new place.
                        ui.engine.FindObject("Button")->GetComponent<engine::UiRect>()->SetAnchoredPosition({500, 0});
                        ui.Move(kFinger, kCentre + Vec2{1, 0});
                        ui.Up(kFinger, kCentre + Vec2{1, 0});
                    },
                    {"Button:enter", "Button:down", "Button:exit", "Button:up"}},
        RoutingCase{"ElementWhoseHolderMovesUnderAHeldFingerIsLeft",
                    [](UiFixture& ui) {
                        engine::GameObject& holder = ui.engine.CreateObject("Holder", &ui.canvas->transform());
                        holder.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {400, 400});
                        ui.Recorded("Button", {}, {200, 100}, &holder);
                    },
                    [](UiFixture& ui) {
                        ui.Down(kFinger, kCentre);
                        // The button's own rect is untouched; it moves only because its parent
                        // does. A kept place that followed the element's own changes alone would
                        // be out of date here.
                        ui.engine.FindObject("Holder")->transform().SetLocalPosition({500, 0, 0});
                        ui.Move(kFinger, kCentre + Vec2{1, 0});
                        ui.Up(kFinger, kCentre + Vec2{1, 0});
                    },
                    {"Button:enter", "Button:down", "Button:exit", "Button:up"}},
        RoutingCase{"ElementShrunkByASmallerOutputUnderAHeldFingerIsLeft",
                    [](UiFixture& ui) {
                        ui.Recorded("Button", {}, {200, 100});
                    },
                    [](UiFixture& ui) {
                        // 60 is inside the button at first, as it reaches 100 to the side. If the
                        // layout of this frame were still used after the resize, 61 would be
                        // inside too and the release would click.
                        ui.Down(kFinger, kCentre + Vec2{60, 0});
                        // Half the output halves the canvas scale: the button spans 50 pixels each side.
                        ui.engine.GetSubsystem<engine::CanvasSystem>().SetOutputSize({960, 540});
                        ui.Move(kFinger, kCentre + Vec2{61, 0});
                        ui.Up(kFinger, kCentre + Vec2{61, 0});
                    },
                    {"Button:enter", "Button:down", "Button:exit", "Button:up"}},
        // Its holder moves while the button is no target, and the holder's frame is laid out
        // again for another target meanwhile: the button must not keep its old place.
        RoutingCase{"ElementMovedWhileNotATargetIsHitWhereItIsNow",
                    [](UiFixture& ui) {
                        engine::GameObject& holder = ui.engine.CreateObject("Holder", &ui.canvas->transform());
                        holder.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {800, 400});
                        // Spans -350 to -250 across, away from every tap, so it logs nothing. It
                        // is there to keep one target under the holder while the button is none.
                        ui.Recorded("Other", {-300, 0}, {100, 100}, &holder);
                        ui.Recorded("Button", {}, {200, 100}, &holder);
                    },
                    [](UiFixture& ui) {
                        auto* image = ui.engine.FindObject("Button")->GetComponent<engine::UiImage>();
                        ui.Tap(kFinger, kCentre);
                        image->SetRaycastTarget(false);
                        // The button is no target now, and nothing else lies under the centre, so
                        // this tap logs nothing.
                        ui.Tap(kFinger, kCentre);
                        ui.engine.FindObject("Holder")->transform().SetLocalPosition({0, 300, 0});
                        // Has routing run after the holder moved while only Other is a target. The
                        // tap itself hits nothing, because the button has moved up by 300 and is
                        // only 100 high.
                        ui.Tap(kFinger, kCentre);
                        // The button is a target again without having moved in its own right, yet
                        // its place must come from the holder's new position.
                        image->SetRaycastTarget(true);
                        ui.Tap(kFinger, kCentre + Vec2{0, -300});  // canvas y is up, output y down
                    },
                    {"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit", "Button:enter",
                     "Button:down", "Button:up", "Button:click", "Button:exit"}},
        RoutingCase{"ElementCreatedOverAHeldFingerTakesItOver",
                    [](UiFixture& ui) {
                        ui.Recorded("Behind", {}, {300, 300});
                    },
                    [](UiFixture& ui) {
                        ui.Down(kFinger, kCentre);
                        // Created while the finger is down, on top of Behind. It gets an enter and
                        // later an exit, but no down or up, as the press stays with Behind. Behind
                        // gets its up without a click, because the release is over Popup.
                        ui.Recorded("Popup", {}, {100, 100});
                        ui.Move(kFinger, kCentre + Vec2{1, 0});
                        ui.Up(kFinger, kCentre + Vec2{1, 0});
                    },
                    {"Behind:enter", "Behind:down", "Behind:exit", "Popup:enter", "Behind:up", "Popup:exit"}},
        RoutingCase{"HiddenThenShownAgainElementIsHitAgain",
                    [](UiFixture& ui) {
                        ui.Recorded("Behind", {}, {300, 300});
                        ui.Recorded("Over", {}, {300, 300});
                    },
                    [](UiFixture& ui) {
                        engine::GameObject* over = ui.engine.FindObject("Over");
                        ui.Tap(kFinger, kCentre);
                        over->SetActive(false);
                        ui.Tap(kFinger, kCentre);
                        // Shown again, it must be back above Behind, the place it had among its
                        // siblings, and take the third tap.
                        over->SetActive(true);
                        ui.Tap(kFinger, kCentre);
                    },
                    {"Over:enter", "Over:down", "Over:up", "Over:click", "Over:exit", "Behind:enter", "Behind:down",
                     "Behind:up", "Behind:click", "Behind:exit", "Over:enter", "Over:down", "Over:up", "Over:click",
                     "Over:exit"}},
        RoutingCase{"HandlerDisabledAfterRoutingPassesThePointerToItsParent",
                    [](UiFixture& ui) {
                        engine::GameObject& parent = ui.Recorded("Parent", {}, {400, 400});
                        ui.Recorded("Child", {}, {100, 100}, &parent);
                    },
                    [](UiFixture& ui) {
                        ui.Tap(kFinger, kCentre);
                        // Only the handler is switched off. The child's image is still hit, so the
                        // search for a handler passes the child by and ends at the parent, though
                        // the same position was routed to the child a moment ago.
                        ui.engine.FindObject("Child")->GetComponent<ui_test::Recorder>()->SetEnabled(false);
                        ui.Tap(kFinger, kCentre);
                    },
                    {"Child:enter", "Child:down", "Child:up", "Child:click", "Child:exit", "Parent:enter",
                     "Parent:down", "Parent:up", "Parent:click", "Parent:exit"}},
        RoutingCase{"HandlerAddedToAReceiverGetsTheNextPress",
                    [](UiFixture& ui) { ui.Recorded("Button", {}, {200, 100}); },
                    [](UiFixture& ui) {
                        ui.Tap(kFinger, kCentre);
                        // A second recorder on the same object, writing to the same log. Both
                        // handlers get the next enter and down, so each of these appears twice; a
                        // kept list of handlers from the first tap would show them once.
                        ui.engine.FindObject("Button")->AddComponent<ui_test::Recorder>(ui.log);
                        ui.Down(kFinger, kCentre);
                    },
                    {"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit", "Button:enter",
                     "Button:enter", "Button:down", "Button:down"}},
        // Routing keeps its targets and frames between frames: each change below, made while
        // a finger is held still over "Over", must reach the next frame's routing.
        RoutingCase{"HeldFingerLeavesAnElementDeactivatedUnderIt", HeldOverTwo,
                    HoldAcross([](UiFixture& ui) { ui.engine.FindObject("Over")->SetActive(false); }),
                    {"Over:enter", "Over:down", "Behind:enter", "Behind:exit"}},
        RoutingCase{"HeldFingerEntersAnElementActivatedOverIt",
                    [](UiFixture& ui) {
                        HeldOverTwo(ui);
                        // Made last and so on top, but hidden until the change activates it under
                        // the held finger.
                        ui.Recorded("Later", {}, {100, 100}).SetActive(false);
                    },
                    HoldAcross([](UiFixture& ui) { CanvasChild(ui, "Later").SetActive(true); }),
                    {"Over:enter", "Over:down", "Over:exit", "Later:enter", "Over:up", "Later:exit"}},
        RoutingCase{"HeldFingerLeavesAnElementReparentedAway",
                    [](UiFixture& ui) {
                        HeldOverTwo(ui);
                        ui.Box("Aside", {600, 0}, {100, 100});
                    },
                    HoldAcross([](UiFixture& ui) {
                        // Passing false keeps the local placement, so Over lands at the middle of
                        // Aside, 600 away from the finger. It is still active, so it gets its exit
                        // and, on release, its up.
                        ui.engine.FindObject("Over")->transform().SetParent(&ui.engine.FindObject("Aside")->transform(),
                                                                           false);
                    }),
                    {"Over:enter", "Over:down", "Over:exit", "Behind:enter", "Over:up", "Behind:exit"}},
        RoutingCase{"HeldFingerLeavesAnElementDestroyedUnderIt", HeldOverTwo,
                    HoldAcross([](UiFixture& ui) { ui.engine.Destroy(*ui.engine.FindObject("Over")); }),
                    {"Over:enter", "Over:down", "Behind:enter", "Behind:exit"}},
        RoutingCase{"HeldFingerLeavesAnElementThatStopsTakingPointers", HeldOverTwo,
                    HoldAcross([](UiFixture& ui) {
                        // The element stays alive and active, so it still gets its exit and up. In
                        // the deactivated and destroyed cases above it gets neither, and the log
                        // goes straight on to Behind.
                        ui.engine.FindObject("Over")->GetComponent<engine::UiImage>()->SetRaycastTarget(false);
                    }),
                    {"Over:enter", "Over:down", "Over:exit", "Behind:enter", "Over:up", "Behind:exit"}},
        RoutingCase{"CanvasRaisedAfterRoutingIsOnTop",
                    [](UiFixture& ui) {
                        ui.Recorded("First", {}, {200, 100});
                        engine::GameObject& low = ui.engine.CreateObject("LowCanvas");
                        // At order -1 this canvas starts below the fixture's own, so the first tap
                        // goes to First although Second was created later.
                        low.AddComponent<engine::Canvas>(-1);
                        ui.Recorded("Second", {}, {200, 100}, &low);
                    },
                    [](UiFixture& ui) {
                        ui.Tap(kFinger, kCentre);
                        // Nothing but the order changes between the two taps, so the same position
                        // has to go to the other canvas.
                        ui.engine.FindObject("LowCanvas")->GetComponent<engine::Canvas>()->SetSortingOrder(1);
                        ui.Tap(kFinger, kCentre);
                    },
                    {"First:enter", "First:down", "First:up", "First:click", "First:exit", "Second:enter",
                     "Second:down", "Second:up", "Second:click", "Second:exit"}}),
    [](const testing::TestParamInfo<RoutingCase>& info) { return std::string(info.param.name); });

// The bounds routing lays out for the computer player's presses must be the element's own,
// to the bit, as its trees change between asks; and nothing for what routing does not hold.
TEST(ShowingBounds, MatchesTheElementsOwnBoundsAsTheTreesChange) {
    UiFixture ui;
    // Offset, clipping, a rotation of 20 degrees and, on the button, an uneven scale all act on
    // the bounds, so a step left out or done in another order would show in the result.
    engine::GameObject& clip = ui.Box("Clip", {100, -50}, {500, 300});
    clip.GetComponent<engine::UiRect>()->SetClipsChildren(true);
    clip.transform().SetLocalEulerAngles({0, 0, 20});
    engine::GameObject& button = ui.Box("Button", {30, 40}, {160, 90}, &clip);
    button.transform().SetLocalScale({1.3f, 0.7f, 1});
    engine::GameObject& other = ui.engine.CreateObject("OtherCanvas");
    // A different reference resolution gives this canvas another scale than the fixture's, which
    // matters once the button is moved here.
    other.AddComponent<engine::Canvas>(2).SetReferenceResolution({1280, 720});
    ui.Frames(1);

    // Compares two ways to the same bounds: the element works out its own, and the event system
    // answers from what routing keeps. The comparison is exact on purpose, without a tolerance.
    // The ASSERT leaves only this lambda, before an empty optional could be read, and the test
    // goes on with its next step.
    auto expectSame = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto own = button.GetComponent<engine::UiRect>()->ScreenBounds();
        const auto routed = ui.Events().ShowingBounds(button);
        ASSERT_TRUE(own && routed);
        EXPECT_EQ(routed->min, own->min);
        EXPECT_EQ(routed->max, own->max);
    };
    expectSame("at first");
    // No frame runs between this change and the question, nor between the later ones, so the
    // answer has to be brought up to date when it is asked for.
    clip.GetComponent<engine::UiRect>()->SetAnchoredPosition({-200, 80});
    expectSame("after its holder moved");
    // Keeps the local placement, so the button leaves the clipping, rotated holder and takes on
    // the scale of the other canvas in a single step.
    button.transform().SetParent(&other.transform(), false);
    expectSame("after moving to a canvas of another scale");
    // The shape of the output changes along with its size: 1000 by 700 is less wide for its height
    // than either 1280 by 720 or the output before.
    ui.engine.GetSubsystem<engine::CanvasSystem>().SetOutputSize({1000, 700});
    expectSame("after the output changed");

    button.SetActive(false);
    EXPECT_FALSE(ui.Events().ShowingBounds(button)) << "inactive";
    // Active again, so that the missing canvas alone can explain the next empty answer.
    button.SetActive(true);
    button.transform().SetParent(nullptr);
    EXPECT_FALSE(ui.Events().ShowingBounds(button)) << "under no canvas";
    engine::GameObject& holder = ui.engine.CreateObject("Holder");
    engine::GameObject& nested = ui.engine.CreateObject("NestedCanvas", &holder.transform());
    nested.AddComponent<engine::Canvas>();
    // The button is active and has a canvas above it, but that canvas sits on a child of Holder,
    // so routing does not hold it.
    button.transform().SetParent(&nested.transform(), false);
    EXPECT_FALSE(ui.Events().ShowingBounds(button)) << "under a canvas that is not on a root object";
}

TEST(PointerOverUi, ReportsWhetherEachPointerIsOverATarget) {
    UiFixture ui;
    ui.Box("Panel", {}, {200, 200});  // no handler: still interface
    ui.Frames(1);
    // Both pointers go down in the same frame, one on the panel and one near the corner of the
    // output, far outside the panel's 200 by 200.
    ui.Step([&] {
        ui.engine.input().QueuePointer(kFinger, kCentre, true);
        ui.engine.input().QueuePointer(kFinger2, {10, 10}, true);
    });
    EXPECT_TRUE(ui.Events().IsPointerOverUi(kFinger));
    EXPECT_FALSE(ui.Events().IsPointerOverUi(kFinger2));
    // An id that has sent no input counts as not over anything.
    EXPECT_FALSE(ui.Events().IsPointerOverUi(7));
}

TEST(ButtonFeedback, TintFollowsPressAndInteractable) {
    UiFixture ui;
    engine::GameObject& o = ui.Box("Button", {}, {200, 100});
    auto& button = o.AddComponent<engine::UiButton>();
    auto* image = o.GetComponent<engine::UiImage>();
    ui.Frames(1);
    // Read after the first frame, once the button has set its tint, and used as the reference for
    // the rest of the test.
    const engine::Color normal = image->Tint();
    ui.Down(kFinger, kCentre);
    // Ten frames give the tint time to settle, here and after each later change, so the exact
    // comparisons below hold.
    ui.Frames(10);
    EXPECT_EQ(button.CurrentState(), engine::UiSelectable::State::Pressed);
    EXPECT_LT(image->Tint().r, normal.r);  // darker while held
    ui.Up(kFinger, kCentre);
    ui.Frames(10);
    // A lifted finger leaves no hover behind, so the tint goes all the way back to normal and not
    // to the highlighted colour.
    EXPECT_EQ(image->Tint(), normal);
    // A settled button still follows the mouse coming over it and leaving.
    ui.Move(engine::kMousePointer, kCentre);
    ui.Frames(10);
    EXPECT_EQ(image->Tint(), button.Colors().highlighted);
    // Away from the button, which is at the centre, so the highlight has to go.
    ui.Move(engine::kMousePointer, {10, 10});
    ui.Frames(10);
    EXPECT_EQ(image->Tint(), normal);
    button.SetInteractable(false);
    ui.Frames(10);
    EXPECT_EQ(image->Tint(), button.Colors().disabled);
    EXPECT_EQ(image->GetColor(), engine::Color::White());  // the image's own colour is left alone
    // Settled buttons leave their tint alone, but new colours still show.
    engine::SelectableColors colors = button.Colors();
    colors.disabled = {0.2f, 0.3f, 0.4f, 1};
    // The button is disabled and settled, and its state does not change here. The new colours
    // alone must make it set its tint again.
    button.SetColors(colors);
    ui.Frames(10);
    EXPECT_EQ(image->Tint(), colors.disabled);
    o.SetActive(false);
    // Checked without a frame in between: deactivating gives the image its plain white tint back
    // at once.
    EXPECT_EQ(image->Tint(), engine::Color::White());
    o.SetActive(true);
    ui.Frames(1);
    // One frame is enough after showing the button again, and it still has the disabled state and
    // the colours set before it was hidden.
    EXPECT_EQ(image->Tint(), colors.disabled);
}

TEST(ButtonListeners, RemovedListenerNoLongerRuns) {
    UiFixture ui;
    auto& button = ui.Box("Button", {}, {200, 100}).AddComponent<engine::UiButton>();
    int first = 0, second = 0;
    // Only the first listener's id is kept, as it is the one removed later.
    const engine::ListenerId id = button.OnClick().Add([&] { ++first; });
    button.OnClick().Add([&] { ++second; });
    ui.Frames(1);
    ui.Tap(kFinger, kCentre);
    // Between the two taps, so the first listener counts one click and the second counts both.
    button.OnClick().Remove(id);
    ui.Tap(kFinger, kCentre);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
