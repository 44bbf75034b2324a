#pragma once
// A confirm dialog with one or two buttons. Every dialog is a fresh copy of its template: a
// press closes and destroys it first, then runs that button's callback once.
#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/m_text.h"

class ConfirmWindow : public BaseNode {
    INKBLADE_COMPONENT(ConfirmWindow)
  public:
    engine::Vec2 originalConfirmButtonPosition;
    engine::Vec2 originalCancelButtonPosition;
    engine::Ref<Node> windowFrame;  // carries a ScaleElastic
    engine::Ref<MText> contentLabel, confirmLabel, cancelLabel;
    engine::Ref<MButton> confirmButton, cancelButton;
    engine::Callback<void()> confirmCallback, cancelCallback;

    void Open(const std::string& contentText, const std::string& confirmText,
              const std::string& cancelText, std::function<void()> confirmCallback,
              std::function<void()> cancelCallback);
    void OpenWithConfirmOnly(const std::string& contentText, std::function<void()> confirmCallback);
    void Close();
    void ClickConfirmButton();
    void ClickCancelButton();

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

  private:
    void PopFrame();
};
