/*
 * Keeps one in-memory state of permission, channels and scheduled notifications, and mirrors it as
 * JSON text in the preference store. The public methods reach it through state(), which loads the
 * kept text at first use; those that change it then call Keep(), which writes the whole state
 * again. What Keep() returns is joined to the logged answer, so a failed write shows up in the log
 * while the change stays in force for the run.
 */
#include "services/notifications/LocalNotifications.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/base/Json.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace services {

namespace {

// These names go into the kept JSON as well as the log, and ReadName matches against them when
// loading. Changing one makes text kept earlier fall back to the member's default.
const char* ImportanceName(NotificationImportance importance) {
    switch (importance) {
        case NotificationImportance::Low:
            return "low";
        case NotificationImportance::Default:
            return "default";
        case NotificationImportance::High:
            return "high";
    }
    // Reached only by a value outside the enum; it gives the name of the default a channel starts
    // with.
    return "default";
}

const char* VisibilityName(LockScreenVisibility visibility) {
    switch (visibility) {
        case LockScreenVisibility::Secret:
            return "secret";
        case LockScreenVisibility::Private:
            return "private";
        case LockScreenVisibility::Public:
            return "public";
    }
    return "private";
}

// A missing member leaves `into` untouched, so the initial values of the structs serve as defaults
// for text that lacks it.
template <class T>
void ReadMember(const engine::Json& json, const char* name, T& into) {
    if (auto found = json.find(name); found != json.end()) engine::FromJson(*found, into);
}

// An enum kept by its name; an unknown name leaves `into` as it is.
template <class Enum, class NameOf>
void ReadName(const engine::Json& json, const char* name, Enum& into, NameOf nameOf,
              std::initializer_list<Enum> values) {
    std::string text;
    ReadMember(json, name, text);
    // Comparing through `nameOf` keeps reading and writing on one table of names. A new enumerator
    // must also be added to the caller's list, or its kept name will not be recognised.
    for (Enum value : values)
        if (text == nameOf(value)) into = value;
}

// The member names here must match those in ChannelOf, since each reads what the other wrote; a
// field added to one side only is lost between runs.
engine::Json ChannelJson(const NotificationChannel& c) {
    engine::Json json = engine::Json::object();
    json["id"] = c.id;
    json["name"] = c.name;
    json["description"] = c.description;
    json["group"] = c.group;
    json["importance"] = ImportanceName(c.importance);
    json["canBypassDnd"] = c.canBypassDnd;
    json["canShowBadge"] = c.canShowBadge;
    json["enableLights"] = c.enableLights;
    json["enableVibration"] = c.enableVibration;
    json["lockScreenVisibility"] = VisibilityName(c.lockScreenVisibility);
    return json;
}

NotificationChannel ChannelOf(const engine::Json& json) {
    NotificationChannel c;
    ReadMember(json, "id", c.id);
    ReadMember(json, "name", c.name);
    ReadMember(json, "description", c.description);
    ReadMember(json, "group", c.group);
    ReadName(json, "importance", c.importance, ImportanceName,
             {NotificationImportance::Low, NotificationImportance::Default,
              NotificationImportance::High});
    ReadMember(json, "canBypassDnd", c.canBypassDnd);
    ReadMember(json, "canShowBadge", c.canShowBadge);
    ReadMember(json, "enableLights", c.enableLights);
    ReadMember(json, "enableVibration", c.enableVibration);
    ReadName(json, "lockScreenVisibility", c.lockScreenVisibility, VisibilityName,
             {LockScreenVisibility::Secret, LockScreenVisibility::Private,
              LockScreenVisibility::Public});
    return c;
}

// Paired with NotificationOf in the same way. The fire time goes through the engine's own
// conversion, the other members are plain JSON values.
engine::Json NotificationJson(const Notification& n) {
    engine::Json json = engine::Json::object();
    json["id"] = n.id;
    json["title"] = n.title;
    json["text"] = n.text;
    json["smallIcon"] = n.smallIcon;
    json["largeIcon"] = n.largeIcon;
    json["fireTime"] = engine::ToJson(n.fireTime);
    json["repeatInterval"] = n.repeatInterval;
    json["bigTextStyle"] = n.bigTextStyle;
    json["channel"] = n.channel;
    return json;
}

Notification NotificationOf(const engine::Json& json) {
    Notification n;
    ReadMember(json, "id", n.id);
    ReadMember(json, "title", n.title);
    ReadMember(json, "text", n.text);
    ReadMember(json, "smallIcon", n.smallIcon);
    ReadMember(json, "largeIcon", n.largeIcon);
    ReadMember(json, "fireTime", n.fireTime);
    ReadMember(json, "repeatInterval", n.repeatInterval);
    ReadMember(json, "bigTextStyle", n.bigTextStyle);
    ReadMember(json, "channel", n.channel);
    return n;
}

}  // namespace

LocalNotifications::State& LocalNotifications::state() const {
    if (loaded_) return state_;
    // Set before anything can fail, so the load is tried once: unreadable text is warned about a
    // single time, and later calls return the state in memory instead of reading over it.
    loaded_ = true;
    const engine::PrefsStore* store = engine::Prefs::store();
    if (!store || !store->HasKey(kStateKey)) return state_;
    std::string error;
    const std::optional<engine::Json> json = engine::ParseJson(store->GetString(kStateKey), &error);
    if (!json || !json->is_object()) {
        engine::Log::Warning(std::string("[Services] the kept notifications (") + kStateKey +
                             ") cannot be read" + (error.empty() ? "" : " (" + error + ")") +
                             "; they start empty");
        return state_;
    }
    std::string permission;
    ReadMember(*json, "permission", permission);
    // Any other text, or none, leaves the permission unset, which Permission() reports as not
    // answered yet.
    if (permission == "allowed") state_.permission = NotificationPermission::Allowed;
    if (permission == "denied") state_.permission = NotificationPermission::Denied;
    // A missing list or one of another kind counts as empty, and entries that are not objects are
    // skipped, so one bad part does not discard the rest.
    if (auto channels = json->find("channels"); channels != json->end() && channels->is_array()) {
        for (const engine::Json& c : *channels)
            if (c.is_object()) state_.channels.push_back(ChannelOf(c));
    }
    if (auto list = json->find("scheduled"); list != json->end() && list->is_array()) {
        for (const engine::Json& n : *list)
            if (n.is_object()) state_.scheduled.push_back(NotificationOf(n));
    }
    // With a kept count of 3 and a scheduled id of 7, the loop below raises the count to 7 and the
    // next Schedule gives 8.
    ReadMember(*json, "lastId", state_.lastId);
    // Ids never come back, even when the count was lost.
    for (const Notification& n : state_.scheduled)
        state_.lastId = std::max(state_.lastId, n.id);
    return state_;
}

// Returns empty text both on success and when there is no store; only a refused write gives a
// note, worded to follow the answer it is appended to.
std::string LocalNotifications::Keep() {
    engine::PrefsStore* store = engine::Prefs::store();
    if (!store) return {};
    const State& s = state();
    engine::Json json = engine::Json::object();
    // Left out when there has been no answer, so that the next run also loads it as none rather
    // than as a denial.
    if (s.permission)
        json["permission"] =
            *s.permission == NotificationPermission::Allowed ? "allowed" : "denied";
    json["lastId"] = s.lastId;
    engine::Json channels = engine::Json::array();
    for (const NotificationChannel& c : s.channels)
        channels.push_back(ChannelJson(c));
    json["channels"] = std::move(channels);
    engine::Json scheduled = engine::Json::array();
    for (const Notification& n : s.scheduled)
        scheduled.push_back(NotificationJson(n));
    json["scheduled"] = std::move(scheduled);
    if (store->SetString(kStateKey, engine::DumpCompact(json))) return {};
    return "; not kept: " + store->lastError();
}

std::optional<NotificationPermission> LocalNotifications::Permission() const {
    return state().permission;
}

// This is the live list, not a copy: a later Schedule or Cancel changes it and can invalidate
// iterators and references into it.
const std::vector<Notification>& LocalNotifications::Scheduled() const {
    return state().scheduled;
}

const std::vector<NotificationChannel>& LocalNotifications::channels() const {
    return state().channels;
}

void LocalNotifications::RequestPermission(engine::Object* owner,
                                           std::function<void(NotificationPermission)> answered) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "RequestPermission");
    // Both must hold for a grant. A failing call is a denial to the caller, and its error text
    // reaches only the log.
    const bool granted = behaviour.succeed && hub_.settings().notifications.grantPermission;
    const NotificationPermission permission =
        granted ? NotificationPermission::Allowed : NotificationPermission::Denied;
    std::string answer = granted ? "allowed" : "denied";
    if (!behaviour.succeed) answer += " (" + CallText::Failed(behaviour.error) + ")";
    hub_.Post(kService, "RequestPermission", "", behaviour.latency, owner,
              {[this, answer, permission] {
                   // The answer is stored when it arrives, not when it is asked for, so
                   // Permission() gives the former one until the latency has passed. The lambda
                   // holds `this`, which must still be alive then.
                   state().permission = permission;
                   return answer + Keep();
               },
               [answered = std::move(answered), permission] {
                   if (answered) answered(permission);
               }});
}

// Channels are unique by id: registering a known id overwrites all its fields but keeps its place
// in the list.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::vector<NotificationChannel>& channels = state().channels;
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    auto found = std::find_if(channels.begin(), channels.end(), same);
    const bool replaced = found != channels.end();
    if (replaced) {
        *found = channel;
    } else {
        channels.push_back(channel);
    }
    hub_.Record(kService, "RegisterChannel",
                "id " + CallText::Quoted(channel.id) + ", name " + CallText::Quoted(channel.name) +
                    ", importance " + ImportanceName(channel.importance),
                (replaced ? "replaced" : "registered") + Keep());
}

int LocalNotifications::Schedule(Notification notification, const std::string& channel) {
    State& s = state();
    // Counting up first makes 1 the first id, so 0 stays the mark of a notification not yet
    // scheduled. Cancel does not lower the count, so an id is not handed out again. Any id the
    // caller filled in is overwritten.
    notification.id = ++s.lastId;
    notification.channel = channel;
    std::string arguments = CallText::Quoted(notification.title) + " at " +
                            notification.fireTime.ToIsoString() + " on " +
                            CallText::Quoted(channel);
    // An interval of 86400 adds ", every 86400 s"; 0 and the default -1 mean no repeat and add
    // nothing.
    if (notification.repeatInterval > 0)
        arguments += ", every " + std::to_string(notification.repeatInterval) + " s";
    const int id = notification.id;
    s.scheduled.push_back(std::move(notification));
    hub_.Record(kService, "Schedule", std::move(arguments), "id " + std::to_string(id) + Keep());
    return id;
}

// The store is written only when something was removed; an unknown id changes nothing and returns
// false.
bool LocalNotifications::Cancel(int id) {
    const size_t removed =
        std::erase_if(state().scheduled, [id](const Notification& n) { return n.id == id; });
    hub_.Record(kService, "Cancel", "id " + std::to_string(id),
                removed ? "cancelled" + Keep() : std::string("not scheduled"));
    return removed > 0;
}

}  // namespace services
