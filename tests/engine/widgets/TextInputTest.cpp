// Text fields: a tap selects one and the keyboard types into it, with a caret after the text;
// Return submits it with its text; a press elsewhere lets go of it; an empty one shows its
// placeholder; validation and the length limit keep out what does not belong.
#include "WidgetFixture.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/UIInput.h"

using namespace widgets_test;

namespace {

// Drives one text field with simulated taps and key presses, then checks its value, its label and
// what it submits. SetUp builds a canvas with a tappable box that holds the field and its label.
// Tests tap the box before they type, since keys count only while the field is selected.
// Submissions arrive by two routes: a listener on the fixture, and this component, reached by
// operation name.
struct NameBox : Component {
    std::vector<std::string> names;
    void named(std::string name) { names.push_back(std::move(name)); }
    void describe(Fields& f) override { f.operation<&NameBox::named>("UI_NameEntered"); }
};

class TextInputTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ComponentTypes::add<NameBox>("NameBox");
        UIRoot& ui = canvas();
        box = ui.object().addComponent<NameBox>();
        auto& back = sprite(ui.object(), {400, 60}, vec3(0), "Field"); // pixels 440..840, 330..390
        back.object().addComponent<UIBoxCollider>();
        field = back.object().addComponent<UIInput>();
        field->setPlaceholder("YOUR NAME");
        text = &label(back.object(), "");
        field->submitted.add(this, &TextInputTest::heard);
        frame();
    }

    // Shift goes down first so that both keys are held in the same frame. The release gets a frame
    // of its own, so the two Fs of Ruff count as two presses.
    void press(Key key, bool shift = false) {
        if (shift) Input::pressKey(Key::LeftShift);
        Input::pressKey(key);
        frame();
        Input::releaseKey(key);
        if (shift) Input::releaseKey(Key::LeftShift);
        frame();
    }
    void heard(const std::string& value) { submitted.push_back(value); }

    NameBox* box = nullptr;
    UIInput* field = nullptr;
    UILabel* text = nullptr;
    std::vector<std::string> submitted;
};

TEST_F(TextInputTest, ATapSelectsAndTheKeyboardTypes) {
    EXPECT_EQ(text->text(), "YOUR NAME") << "empty: the placeholder";
    press(Key::H);
    EXPECT_EQ(field->value(), "") << "keys reach no field before a tap";
    tap({640, 360});
    ASSERT_TRUE(field->isSelected());
    EXPECT_EQ(text->text(), "");
    press(Key::R, true);
    press(Key::U);
    press(Key::F);
    press(Key::F);
    press(Key::Space);
    press(Key::Digit2);
    press(Key::Backspace);
    press(Key::Backspace);
    EXPECT_EQ(field->value(), "Ruff");
    EXPECT_EQ(text->text(), "Ruff");
    Object* caret = text->object().find("Caret");
    ASSERT_NE(caret, nullptr) << "a caret while typing";
    // Four letters at 12 each end 48 past the label's left edge; more than 42 means beyond the
    // middle of the last one.
    EXPECT_GT(caret->transform().localPosition().x, text->localMin().x + 3.5f * GlyphAdvance)
        << "after the text";
    press(Key::Return);
    EXPECT_EQ(submitted, std::vector<std::string>{"Ruff"});
    EXPECT_FALSE(field->isSelected()) << "a submit lets go";
}

TEST_F(TextInputTest, SubmitsReachNamedOperationsAndPressesElsewhereLetGo) {
    field->setOnSubmit(box, "UI_NameEntered");
    tap({640, 360});
    press(Key::O, true);
    press(Key::K, true);
    tap({100, 100}); // elsewhere
    EXPECT_FALSE(field->isSelected());
    press(Key::X);
    EXPECT_EQ(field->value(), "OK");
    // The text outlives the lost selection, so Return submits OK with nothing typed anew.
    tap({640, 360});
    press(Key::Return);
    EXPECT_EQ(box->names, std::vector<std::string>{"OK"});
}

TEST_F(TextInputTest, ValidationAndTheLengthLimitKeepOutWhatDoesNotBelong) {
    field->setValidation(UIInputValidation::Digits);
    field->setMaxCharacters(3);
    tap({640, 360});
    // 1, 2 and 3 go in, A and the space are refused without using up the limit, and 4 finds three
    // characters already there.
    for (const Key k : {Key::Digit1, Key::A, Key::Digit2, Key::Space, Key::Digit3, Key::Digit4})
        press(k);
    EXPECT_EQ(field->value(), "123");

    field->setValidation(UIInputValidation::Name);
    field->setMaxCharacters(0);
    // The field is still selected from the tap above. Four characters fit below because a limit of
    // 0 no longer stops at three.
    field->setValue("");
    for (const Key k : {Key::R, Key::U, Key::Space, Key::F, Key::Digit5})
        press(k);
    EXPECT_EQ(field->value(), "Ru F") << "names begin words with capitals and hold no digits";
}

} // namespace
