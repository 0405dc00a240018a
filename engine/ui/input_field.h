#pragma once
#include <string>

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

// An editable line of text. `onValueChanged` runs on every change of the text; `onEndEdit`
// when editing ends.
class InputField : public Selectable {
public:
    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;

    template <class F> void Fields(F& f) {
        Selectable::Fields(f);
        f("text", text_);
        f("onValueChanged", onValueChanged);
        f("onEndEdit", onEndEdit);
    }

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text) { text_ = text; }
    void EndEdit() { onEndEdit.Invoke(text_); }

private:
    std::string text_;
};

}  // namespace engine
