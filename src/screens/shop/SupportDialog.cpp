/*
 * Sends the typed subject, address and details with the star rating as a support mail, and empties
 * the fields once OnMailSent reports success.
 */
#include "screens/shop/SupportDialog.h"

#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/Clock.h"
#include "engine/ui/Widgets.h"
#include "server/HttpClientManager.h"

namespace nestvale {

void SupportDialog::OnAdded() {
    ui::Find(*this, "Subject", titleInput);
    ui::Find(*this, "Email", emailInput);
    ui::Find(*this, "Details", detailInput);
    ui::Find(*this, "Submit", submitBtn);
    submitBtn->onClick += Bind(this, &SupportDialog::Submit);
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &SupportDialog::Hide);
}

void SupportDialog::Init(int rating) {
    rateStars = rating;
    Show();
}

void SupportDialog::Submit() {
    // The address does not count here: a subject or details alone are enough to send, while a form
    // with neither just closes.
    if (titleInput->GetText().empty() && detailInput->GetText().empty()) return Hide();

    // Blocks a second tap while the request is under way.
    submitBtn->SetEnabled(false);
    const Request request = NewRequest(this, &SupportDialog::OnMailSent);
    // The outcome is ignored, so the button comes back after a failure too and the text still in
    // the fields can be sent again.
    request->onCompleted += OnMainThread(this, [this](bool) { submitBtn->SetEnabled(true); });
    HttpClientManager::GetInstance().SendMail(emailInput->GetText(), titleInput->GetText(), detailInput->GetText(),
                                              rateStars, request);
    DataManager::User().canSendMail = false;
    PreferenceManager::getInstance().SetLastMailSendDate(static_cast<int>(Clock::Current()->UtcSeconds()));
}

void SupportDialog::OnMailSent() {
    for (const Ref<ui::TextInput>& input : {titleInput, emailInput, detailInput}) input->SetText({});
    if (IsOpen) Hide();
}

}  // namespace nestvale
