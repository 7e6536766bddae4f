#include "game/ads/BillboardAdInit.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "services/ads/BillboardAds.h"
#include "services/core/ServiceHub.h"

namespace game {

namespace {

services::IBillboardAds* Sdk() {
    services::ServiceHub* hub = services::ServiceHub::Current();
    return hub ? &hub->billboardAds() : nullptr;
}

}  // namespace

void BillboardAdInit::Awake() {
    SetCamera();
}

void BillboardAdInit::Start() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) {
        hub->OnFinishLoadScene.Add(this, &BillboardAdInit::SetCamera);
        _listening = true;
    }
}

void BillboardAdInit::OnDestroy() {
    if (_listening && EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnFinishLoadScene.Remove(this, &BillboardAdInit::SetCamera);
    _listening = false;
}

void BillboardAdInit::Init() {
    if (!GameManager::EnableAds()) return;
    services::IBillboardAds* sdk = Sdk();
    if (!sdk || sdk->initialized()) return;
    sdk->Initialize();
    engine::Log::Info("[BillboardAds] SDK initialised");
}

void BillboardAdInit::SetCamera() {
    if (services::IBillboardAds* sdk = Sdk()) sdk->SetCamera(engine::Camera::main());
}

LUMORA_REGISTER_COMPONENT(BillboardAdInit);

}  // namespace game
