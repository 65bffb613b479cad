/*
 * Checks three separate steps of the start: the nudge of the main window's size, the failure of
 * the thread that builds the context, and the permissions read from the configuration. Only the
 * nudge needs a window, which a mock provides.
 */
#include "shell/context.hpp"
#include "shell/main_window_hook.hpp"
#include "support/failure_of.hpp"

#include <gmock/gmock.h>

namespace tarn::shell {
namespace {

using platform::Size;
using ::testing::Return;

class MockWindow : public platform::Window {
public:
    MOCK_METHOD(std::optional<Size>, inner_size, (), (override));
    MOCK_METHOD(void, request_inner_size, (Size), (override));
    MOCK_METHOD(void, request_close, (), (override));
    MOCK_METHOD(void, send_event, (std::string), (override));
    MOCK_METHOD(bool, has_room_for_events, (), (override));
    MOCK_METHOD(void, on_room_for_events, (std::function<void()>), (override));
    MOCK_METHOD(void, pick, (const platform::PickRequest&, platform::OnPicked), (override));
    MOCK_METHOD(void, show_message, (const std::string&, platform::MessageButtons, platform::OnAnswered), (override));
};

// The first nudge reads 1280 by 860, asks for 1281 and then for 1280 again. The second gets no
// size and must ask for nothing: the strict mock fails on a call that is not expected, and the
// sequence fixes the order.
TEST(Nudge, WidensByOnePixelAndRestoresUnlessTheWindowHasGone) {
    ::testing::StrictMock<MockWindow> window;
    const ::testing::InSequence in_order;
    EXPECT_CALL(window, inner_size()).WillOnce(Return(Size{1280, 860}));
    EXPECT_CALL(window, request_inner_size(Size{1281, 860}));
    EXPECT_CALL(window, request_inner_size(Size{1280, 860}));
    EXPECT_CALL(window, inner_size()).WillOnce(Return(std::nullopt));

    nudge_main_window_size(window);
    nudge_main_window_size(window);
}

TEST(ContextThread, FailsTheStartWhenItFails) {
    // The builder's own message, "broken", does not come through; the caller gets one fixed text.
    // The return type is spelled out because the body returns nothing to deduce it from.
    const auto failure = testing::failure_of([] { build_on_context_thread([]() -> Context { fail("broken"); }); });
    EXPECT_EQ(failure, "the generated application context failed during creation");
}

TEST(PermissionSet, HoldsForTheMainWindowOnly) {
    const auto [window, permissions] = read_configuration();
    EXPECT_TRUE(permissions.allows(window.label, "plugin:event|listen"));
    // The label must match as a whole: one that merely begins with the main window's label gets no
    // permission.
    EXPECT_FALSE(permissions.allows(window.label + "2", "plugin:event|listen"));
}

} // namespace
} // namespace tarn::shell
