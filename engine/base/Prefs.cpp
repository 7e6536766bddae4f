/*
 * Routes each preference call to one process-wide store through an atomic pointer, which is loaded
 * once per call. When no store is installed, the call logs a warning and returns its default or
 * false. The store's own result is passed through unchanged, so false can mean either a missing
 * store or the store's answer.
 */
#include "engine/base/Prefs.h"

#include <atomic>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::atomic<PrefsStore*> g_store{nullptr};

PrefsStore* StoreFor(std::string_view key) {
    PrefsStore* store = g_store.load(std::memory_order_acquire);
    if (!store) Log::Warning("Prefs: no preference store is open (key '" + std::string(key) + "')");
    return store;
}

}  // namespace

void Prefs::SetStore(PrefsStore* store) {
    // The release pairs with the acquire loads: a thread that sees the pointer also sees the
    // finished store behind it. Calls already under way are not waited for.
    g_store.store(store, std::memory_order_release);
}

PrefsStore* Prefs::store() {
    // No warning here, so callers can test for a store quietly.
    return g_store.load(std::memory_order_acquire);
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    PrefsStore* s = StoreFor(key);
    return s && s->SetString(key, value);
}

bool Prefs::SetInt(std::string_view key, int value) {
    PrefsStore* s = StoreFor(key);
    return s && s->SetInt(key, value);
}

bool Prefs::SetFloat(std::string_view key, float value) {
    PrefsStore* s = StoreFor(key);
    return s && s->SetFloat(key, value);
}

bool Prefs::CopyKey(std::string_view from, std::string_view to) {
    PrefsStore* s = StoreFor(from);
    return s && s->CopyKey(from, to);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    PrefsStore* s = StoreFor(key);
    return s ? s->GetString(key, defaultValue) : std::string(defaultValue);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    PrefsStore* s = StoreFor(key);
    return s ? s->GetInt(key, defaultValue) : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    PrefsStore* s = StoreFor(key);
    return s ? s->GetFloat(key, defaultValue) : defaultValue;
}

bool Prefs::HasKey(std::string_view key) {
    PrefsStore* s = StoreFor(key);
    return s && s->HasKey(key);
}

bool Prefs::DeleteKey(std::string_view key) {
    PrefsStore* s = StoreFor(key);
    return s && s->DeleteKey(key);
}

bool Prefs::DeleteAll() {
    // No single key is involved; the star only fills the key's place in the warning.
    PrefsStore* s = StoreFor("*");
    return s && s->DeleteAll();
}

bool Prefs::Save() {
    PrefsStore* s = StoreFor("*");
    return s && s->Save();
}

}  // namespace engine
