/*
 * Collects a star rating and turns it into one of two outcomes: a full rating is reported to the
 * server and leads to the store, a lower one goes to the support dialog. Refusing for good is
 * reported in the same way as a full rating, through SendState, which changes the local state only
 * after the server's confirmation.
 */
#include "screens/shop/RateDialog.h"

#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/Device.h"
#include "engine/ui/Widgets.h"
#include "server/HttpClientManager.h"
#include "shell/dialog/DialogManager.h"
#include "util/Constants.h"

namespace nestvale {
namespace {

constexpr int STAR_COUNT = 5;

}  // namespace

int RateDialog::GetRateDialogShowedCount() {
    return PreferenceManager::getInstance().GetRateDialogShowedCount();
}

void RateDialog::IncrementShowedCount() {
    PreferenceManager::getInstance().SetRateDialogShowedCount(GetRateDialogShowedCount() + 1);
}

void RateDialog::OpenStorePage() {
    // Any configuration other than the Google one gets the Amazon address.
    const bool isGoogle = Constants::CONFIG_VERSION == Constants::GOOGLE_CONFIG_VERSION;
    Device::OpenUrl(isGoogle ? Constants::GOOGLE_PLAY_MARKET_URL() : Constants::AMAZON_APP_STORE_URL());
}

void RateDialog::OnAdded() {
    ui::Find(*this, "Send", sendBtn);
    sendBtn->onClick += Bind(this, &RateDialog::SendRating);
    ui::Find<ui::Button>(*this, "Later")->onClick += Bind(this, &RateDialog::Hide);
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &RateDialog::Hide);
    ui::Find<ui::Button>(*this, "Never")->onClick += Bind(this, &RateDialog::NeverAsk);

    // The names in the layout count from 1 and the indices from 0: "Star 3" has index 2, and a tap
    // on it sets 3 stars.
    for (int index = 0; index < STAR_COUNT; ++index) {
        const auto star = ui::Find<ui::Button>(*this, "Star " + std::to_string(index + 1));
        star->onClick += Bind(this, [this, index] { StarClicked(index); });
        starBtnSprites.push_back(ui::Find<ui::Sprite>(*star, "Lit"));
    }
}

void RateDialog::Show() {
    Dialog::Show();
    // The dialog object is reused, so the choice from an earlier opening is wiped here.
    SetStars(0);
}

// Keeps the number, the Send button and the lit sprites in step. With 3 stars the sprites 0 to 2
// are lit and 3 and 4 dark; with 0 all are dark and Send is disabled.
void RateDialog::SetStars(int stars) {
    rateStars = stars;
    sendBtn->SetEnabled(stars > 0);
    for (int index = 0; index < STAR_COUNT; ++index) starBtnSprites[index]->SetVisible(index < stars);
}

void RateDialog::SendRating() {
    if (rateStars == 0) return;
    Hide();
    if (rateStars == STAR_COUNT) {
        SendState(Constants::APP_RATED);
    } else {
        DialogManager::GetInstance().ShowSupportDialog(rateStars);
    }
}

void RateDialog::NeverAsk() {
    Hide();
    SendState(Constants::NEVER_SHOW_RATE);
}

void RateDialog::SendState(int state) {
    // Captures the state by value, since the answer arrives after SendState has returned.
    const auto onConfirmed = [state] {
        DialogManager::GetInstance().HideLoadingScreen();
        DataManager::User().appRateState = state;
        if (state == Constants::APP_RATED) OpenStorePage();
    };
    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager::GetInstance().CheckReviewState(state, NewRequest(this, onConfirmed));
}

}  // namespace nestvale
