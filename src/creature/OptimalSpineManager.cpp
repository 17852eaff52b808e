/*
 * A request takes one of three ways: a species already read is cloned at once, one with a folder
 * on disk is read first, and any other is downloaded while its requests wait in downloadDatas. An
 * entry there is both the queue and the mark of a running download, so each way a download can end
 * has to remove it. Finished pictures are listed in allSpineObjectsList, from which UpdateObjects
 * rebuilds them, and they leave the list when destroyed.
 */
#include "creature/OptimalSpineManager.h"

#include <algorithm>
#include <filesystem>

#include "creature/BirdEffect.h"
#include "creature/OptimalSpine.h"
#include "creature/SpineEggBird.h"
#include "data/DataManager.h"
#include "engine/Collider.h"
#include "engine/Guard.h"
#include "engine/ui/Picture.h"
#include "loader/DataLoader.h"
#include "server/HttpClientManager.h"
#include "util/Files.h"
#include "util/Global.h"

namespace nestvale {
namespace {

/// Of the widget's height.
constexpr float EGG_SHARE = 0.7f;
constexpr int EGG_SORTING_ORDER = 2;

/// Throws for a species that is no name for a folder.
std::string PackFolder(const std::string& specie) {
    return Util::JoinPath(DataManager::GetInstanse().birdPackPath, specie);
}

/// Gives the widget a child with a T, and takes that away again when its set-up fails.
template <typename T, typename SetUp>
Ref<T> AddPicture(const ui::Picture& widget, const std::string& name, SetUp setUp) {
    const Ref<GameObject> object = GameObject::Create(name, widget.GetObject());
    const Ref<T> picture = object->AddComponent<T>();
    if (!Guard("Building a preview", [&] { setUp(*picture, *object); })) object->Destroy();
    return picture;
}

}  // namespace

void OptimalSpineManager::LoadOptimal(const std::string& specie, const BirdProperties& birdProps,
                                      const Ref<ui::Picture>& birdTexture, bool female, float sizeCoef) {
    // A widget may be given another bird while it waits for the first. Without this, the earlier
    // pack would add its picture on arrival, next to the newer one.
    StopWaiting(birdTexture);
    const DownloadOptimalData wanted{specie, birdProps, birdTexture, female, sizeCoef};
    if (spineBirdObjects.contains(specie)) {
        CloneOptimalSpine(wanted);
    } else {
        Guard("Loading a preview", [&] { LoadOptimalSpine(wanted); });
    }
}

void OptimalSpineManager::LoadOptimalSpine(const DownloadOptimalData& wanted) {
    // Asked before the folder, which a download makes before its files have arrived.
    if (const auto waiting = downloadDatas.find(wanted.specie); waiting != downloadDatas.end()) {
        // Joins the download under way, so three widgets that ask for one species cause a single
        // request.
        waiting->second.push_back(wanted);
        return;
    }
    const std::string folder = PackFolder(wanted.specie);
    if (std::filesystem::exists(folder)) {
        if (SetOptimalSpine(wanted.specie)) {
            CloneOptimalSpine(wanted);
            return;
        }
        // The folder exists but could not be read, so it is emptied and the species is fetched
        // again.
        DataLoader::ClearDir(folder);
    }
    // Comes before the entry is made: if it throws, the Guard in LoadOptimal catches that and no
    // entry is left, so the next request can start a fresh download.
    DownloadSpine(wanted.specie);
    downloadDatas[wanted.specie].push_back(wanted);
}

bool OptimalSpineManager::SetOptimalSpine(const std::string& specie) {
    return Guard("Reading a species for its previews", [&] {
        // A pack that cannot be read throws before anything is inserted, so the map holds no
        // half-read species.
        spineBirdObjects.emplace(specie, SkeletonAsset::FromPack(PackFolder(specie), "shop", SkeletonAsset::SMALL_SCALE,
                                                                 !Global::currentFeature.empty()));
    });
}

void OptimalSpineManager::CloneOptimalSpine(const DownloadOptimalData& wanted) {
    // The widget can have gone while its pack was being fetched.
    if (!wanted.birdTexture) return;
    AddPicture<OptimalSpine>(*wanted.birdTexture, "OptimalSpine", [&](OptimalSpine& picture, GameObject& object) {
        picture.Specie = wanted.specie;
        const Vec2 size = picture.Init(spineBirdObjects.at(wanted.specie), wanted.birdProps);
        // The smaller ratio wins, which keeps the proportions and fits both sides. For a widget of
        // 200 by 100, a skeleton of 4 by 4 and a sizeCoef of 1, the ratios are 50 and 25, so the
        // scale is 25.
        const Vec2 fit = wanted.birdTexture->GetSize() * wanted.sizeCoef / size;
        object.SetLocalScale(std::min(fit.x, fit.y));
        picture.flip(wanted.isFlipped);
        // The size is passed unscaled, because the effect hangs below the picture and takes on its
        // scale.
        BirdEffect::InitFireEffect(object, wanted.birdProps.eggType, Rect::FromCenter({0, 0}, size), true);
        // Comes last, so a picture whose set-up has thrown is never listed.
        allSpineObjectsList.emplace_back(picture);
    });
}

void OptimalSpineManager::DownloadSpine(const std::string& specie) {
    const Request request = NewRequest(this, [this, specie](const Json& answer) { DownloadPack(specie, answer); });
    // Without an answer DownloadPack has nothing to work on, so the entry is dropped here.
    // Otherwise later requests would join a download that has ended.
    request->onCompleted += OnMainThread(this, [this, specie](bool isAnswered) {
        if (!isAnswered) downloadDatas.erase(specie);
    });
    HttpClientManager::GetInstance().GetBirdResources("0", specie, request);
}

void OptimalSpineManager::DownloadPack(const std::string& specie, const Json& answer) {
    // Serves both a download that fails later and one that throws at its start. Erasing a missing
    // entry does nothing, so running it twice does no harm.
    const Action giveUp = Bind(this, [this, specie] { downloadDatas.erase(specie); });
    const bool hasBegun = Guard("Fetching a species for its previews", [&] {
        DataLoader::getInstance().DownloadBirdResources(Util::GetObject(answer, "resources"),
                                                        Bind(this, [this, specie] { ServeWaiting(specie); }), giveUp);
    });
    if (!hasBegun) giveUp();
}

void OptimalSpineManager::ServeWaiting(const std::string& specie) {
    // Takes the entry out before reading the pack, so the species no longer counts as downloading
    // even if the reading fails. The requests live on in the extracted node, where changes to the
    // map cannot disturb the loop.
    const auto waiting = downloadDatas.extract(specie);
    if (!waiting || !SetOptimalSpine(specie)) return;
    for (const DownloadOptimalData& wanted : waiting.mapped()) CloneOptimalSpine(wanted);
}

void OptimalSpineManager::StopWaiting(const Ref<ui::Picture>& texture) {
    for (auto& [specie, waiting] : downloadDatas) {
        // Removes the request but leaves the entry, even with an empty list, because the download
        // is still running and must not be started twice.
        std::erase_if(waiting, [&](const DownloadOptimalData& wanted) { return wanted.birdTexture == texture; });
    }
}

Ref<SpineEggBird> OptimalSpineManager::LoadRouletteEgg(int eggType, const Ref<ui::Picture>& texture,
                                                       const std::optional<std::vector<std::string>>& colors) {
    StopWaiting(texture);
    return AddPicture<SpineEggBird>(*texture, "SpineEgg", [&](SpineEggBird& egg, GameObject& object) {
        egg.InitSpineEgg(eggType, colors, false);
        egg.playerAnim->sortingOrder = EGG_SORTING_ORDER;
        const BoxCollider& box = *object.GetComponent<BoxCollider>();
        // A widget 200 high and a box 4 high give 200 / 4 * 0.7 = 35.
        const float scale = texture->GetHeight() / box.size.y * EGG_SHARE;
        object.SetLocalScale(scale);
        // Brings the middle of the box to the widget's origin: an offset of 2 upwards at a scale
        // of 35 moves the egg down by 70.
        object.SetLocalPosition(Vec3(-box.offset * scale, 0));
    });
}

void OptimalSpineManager::ResetTexture(const Ref<ui::Picture>& texture) {
    // Must be done as well as destroying the children, or a pack that arrives later would fill the
    // widget again.
    StopWaiting(texture);
    texture->GetObject().DestroyChildren();
}

void OptimalSpineManager::UpdateObjects() {
    ClearSpineObjects();
    // The list is emptied before the loop, since LoadOptimal may append new pictures to it and
    // destroyed ones are erased from it. Looping over the member itself would break its iterators.
    for (const Ref<OptimalSpine>& old : std::exchange(allSpineObjectsList, {})) {
        if (!old) continue;
        GameObject& object = old->GetObject();
        LoadOptimal(old->Specie, old->Properties, object.GetComponentInParents<ui::Picture>(), old->isFlipped);
        // Destroyed after its species, colours and widget have been read. It goes even if its
        // successor has to wait for a download.
        object.Destroy();
    }
}

void OptimalSpineManager::OptimalSpineDestroyed(const OptimalSpine& picture) {
    std::erase(allSpineObjectsList, &picture);
}

}  // namespace nestvale
