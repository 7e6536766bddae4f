#include "services/core/KeptId.h"

#include "engine/base/Prefs.h"

namespace services {

const std::string& KeptId::Get() {
    if (!id_.empty()) return id_;
    engine::PrefsStore* store = engine::Prefs::store();
    if (store) {
        std::string stored = store->GetString(key_);
        if (valid_(stored)) return id_ = std::move(stored);
    }
    id_ = make_();
    // A failed write is logged by the store; the id still holds for this run.
    if (store) store->SetString(key_, id_);
    return id_;
}

}  // namespace services
