/*
 * Fills the log tab with past breedings and shows the details of the one that is tapped. InitLogs
 * clears the tab and either reuses the fetched list or asks the server; GetLogsSuccess then stores
 * the answer and downloads its resources, and SetLogItems builds the rows. Both ways end in
 * SetLogItems, which takes down the loading screen that InitLogs put up.
 */
#include <nlohmann/json.hpp>

#include "creature/OptimalSpineManager.h"
#include "data/BirdData.h"
#include "data/BreedLogData.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "loader/DataLoader.h"
#include "screens/breeding/BreedLabDialog.h"
#include "screens/breeding/BreedLogItem.h"
#include "screens/breeding/Cameo.h"
#include "screens/breeding/LabPictures.h"
#include "server/HttpClientManager.h"
#include "shell/dialog/DialogManager.h"

namespace nestvale {
namespace {

bool IsEggInCurrentCage(const BreedLogData& entry) {
    // Only the current cage is searched, so a bird that isn't in it counts as no egg, and its row
    // shows the bird itself.
    const auto bird =
        FindRecord(DataManager::GetInstanse().GetUserCurCage()->birdDataList, &BirdData::userBirdId, entry.userPetId);
    return bird && bird->age == BirdData::egg;
}

}  // namespace

void BreedLabDialog::InitLogs() {
    logsGrid->GetObject().DestroyChildren();
    for (const Ref<Cameo>& cameo : {parentMale, parentFemale, child}) cameo->ResetToQuestionTexture();
    LabPictures::Clear(logElixir);

    DialogManager::GetInstance().ShowLoadingScreen();
    if (isRequestSentFlag) return SetLogItems();
    HttpClientManager::GetInstance().GetCrossBreededPets(NewRequest(this, &BreedLabDialog::GetLogsSuccess));
}

void BreedLabDialog::GetLogsSuccess(const Json& answer) {
    logsDataList.clear();
    for (const Json& entry : answer.at("cross_breed_log"))
        logsDataList.push_back(std::make_shared<BreedLogData>(entry));
    DataManager::User().logDataList = logsDataList;
    isRequestSentFlag = true;

    DataLoader& loader = DataLoader::getInstance();
    // The loader is shared, so it is reset before this batch's handler and resources are added. An
    // answer without resources still starts the download, since the rows are built from onSuccess.
    loader.Reset();
    loader.onSuccess += Bind(this, &BreedLabDialog::SetLogItems);
    if (answer.contains("resources")) loader.processBirdResources(answer.at("resources"));
    loader.StartDownload();
}

void BreedLabDialog::SetLogItems() {
    // Cleared here too, so that a second call replaces the rows instead of doubling them.
    logsGrid->GetObject().DestroyChildren();
    for (const std::shared_ptr<BreedLogData>& entry : logsDataList) {
        const auto item =
            ui::Layout::Instantiate("breeding/breed_log_item.xml", logsGrid)->AddComponent<BreedLogItem>();
        item->Init(entry, IsEggInCurrentCage(*entry));
        item->onSelected += Bind(this, &BreedLabDialog::LogItemSelected);
    }
    logsPanel->ResetPosition();
    DialogManager::GetInstance().HideLoadingScreen();
}

void BreedLabDialog::LogItemSelected(BreedLogItem& item) {
    // The old row must be released before currentLogItem moves on, or it would stay highlighted
    // and ignore further taps.
    if (currentLogItem) currentLogItem->Deselect();
    currentLogItem = item;

    const BreedLogData& entry = *item.logData;
    OptimalSpineManager& previews = OptimalSpineManager::GetInstance();
    previews.LoadOptimal(entry.birdsSpecie, entry.fatherProp, parentMale->Present(entry.fatherName));
    previews.LoadOptimal(entry.birdsSpecie, entry.motherProp, parentFemale->Present(entry.motherName), true);
    item.ShowChild(child->Present(entry.name));
    item.ShowElixir(logElixir);
}

}  // namespace nestvale
