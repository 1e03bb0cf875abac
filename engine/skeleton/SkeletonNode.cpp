/*
 * Plays up to three tracks of animation over shared skeleton data and draws the result. Setting or
 * queueing an animation ends in begin, which swaps a track's entry; update then moves the clocks
 * through advance, which fires the completion listener and starts queued entries. Drawing derives
 * the whole pose from those clocks, lower tracks first, and then lays the slot overrides over it.
 * Changes that can set a track moving go through refreshSchedule, so that a still skeleton costs
 * no updates.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Pose.h"

namespace engine {
namespace {

// The clock runs on past the duration: at 5 in an animation of 2, a loop is at 1 and a one-shot
// holds at 2. A loop of zero length takes the second way, as fmod by 0 gives no number.
float poseTime(const TrackEntry& entry) {
    const float duration = entry.animation->duration;
    return entry.loop && duration > 0 ? std::fmod(entry.time, duration) : std::min(entry.time, duration);
}

// How many ends the clock has passed: at 5 in an animation of 2, a loop has 2 and a one-shot 1.
// The tolerance counts an end that rounding left just out of reach. A loop of zero length counts
// as a one-shot, which avoids dividing by 0.
int completionsOf(const TrackEntry& entry) {
    const float duration = entry.animation->duration;
    const auto time = static_cast<float>(entry.time + kTimeTolerance);
    if (entry.loop && duration > 0) return static_cast<int>(time / duration);
    return time >= duration ? 1 : 0;
}

}  // namespace

// The pair is ordered: a mix from one animation to another says nothing about the way back.
float AnimationMixes::mix(const std::string& from, const std::string& to) const {
    const auto found = mixes_.find({from, to});
    return found == mixes_.end() ? 0 : found->second;
}

SkeletonNode::SkeletonNode(SkeletonData* data)
    : data_(data), defaultSkin_(data ? data->findSkin("default") : nullptr) {}

// ---- Skin and slots

bool SkeletonNode::setSkin(std::string_view name) {
    if (!data_) return false;
    const SkeletonData::Skin* skin = data_->findSkin(name);
    if (!skin) {
        reportMissing(data_->file + " skin " + std::string(name));
        return false;
    }
    // Points into the data's map, which the node's own reference to the data keeps alive.
    skin_ = skin;
    skinName_ = name;
    return true;
}

// The chosen skin goes first and the default skin fills its gaps. The slot must be a valid index.
RegionAttachment* SkeletonNode::findAttachment(int slot, std::string_view name) const {
    for (const SkeletonData::Skin* skin : {skin_, defaultSkin_}) {
        if (!skin) continue;
        for (const RefPtr<RegionAttachment>& attachment : (*skin)[slot]) {
            if (attachment->name == name) return attachment.get();
        }
    }
    return nullptr;
}

RegionAttachment* SkeletonNode::slotAttachment(std::string_view slot) const {
    const int index = data_ ? data_->findSlot(slot) : -1;
    if (index < 0) return nullptr;
    const auto set = std::ranges::find(overrides_, index, &SlotOverride::slot);
    // An override that holds a null attachment still wins and shows nothing; one made only for its
    // colour leaves the optional unset and falls through to the setup attachment.
    if (set != overrides_.end() && set->attachment) return set->attachment->get();
    return findAttachment(index, data_->slots[index].attachment);
}

SkeletonNode::SlotOverride* SkeletonNode::overrideFor(std::string_view slot) {
    if (!data_) return nullptr;
    const int index = data_->findSlot(slot);
    if (index < 0) {
        reportMissing(data_->file + " slot " + std::string(slot));
        return nullptr;
    }
    const auto found = std::ranges::find(overrides_, index, &SlotOverride::slot);
    // Points into the vector, so it must be used before another override is added. A new entry
    // changes nothing by itself: no attachment is set and the colour is white.
    return found != overrides_.end() ? &*found : &overrides_.emplace_back(SlotOverride{index, {}, kWhite});
}

bool SkeletonNode::setSlotAttachment(std::string_view slot, RegionAttachment* attachment) {
    SlotOverride* entry = overrideFor(slot);
    // Even a null pointer fills the optional, and that is what hides the slot.
    if (entry) entry->attachment = RefPtr(attachment);
    return entry != nullptr;
}

bool SkeletonNode::setAttachment(std::string_view slot, std::string_view attachmentName) {
    SlotOverride* entry = overrideFor(slot);
    if (!entry) return false;
    // Looked up in the skin worn now; a later setSkin does not change the attachment kept here.
    RegionAttachment* attachment = findAttachment(entry->slot, attachmentName);
    if (!attachment && !attachmentName.empty()) {
        reportMissing(data_->file + " attachment " + std::string(attachmentName));
        return false;
    }
    entry->attachment = RefPtr(attachment);
    return true;
}

bool SkeletonNode::setSlotColor(std::string_view slot, Color color) {
    SlotOverride* entry = overrideFor(slot);
    if (entry) entry->color = color;
    return entry != nullptr;
}

// ---- Tracks

const SkeletonAnimation* SkeletonNode::animationFor(int track, std::string_view name) const {
    // A track out of range fails without a report; only an unknown name is reported.
    if (!data_ || track < 0 || track >= kTrackCount) return nullptr;
    const SkeletonAnimation* animation = data_->findAnimation(name);
    if (!animation) reportMissing(data_->file + " animation " + std::string(name));
    return animation;
}

bool SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimation* animation = animationFor(track, name);
    if (!animation) return false;
    tracks_[track].queue.clear();
    begin({animation, track, loop});
    return true;
}

bool SkeletonNode::addAnimation(int track, std::string_view name, bool loop, float delay) {
    // With nothing to wait for, the animation starts at once and the delay is ignored.
    if (!current(track)) return setAnimation(track, name, loop);
    const SkeletonAnimation* animation = animationFor(track, name);
    if (!animation) return false;
    Track& state = tracks_[track];
    if (delay <= 0) {
        const TrackEntry& previous = state.queue.empty() ? state.current : state.queue.back();
        // The delay counts from the previous entry's start. A one-shot gives its duration; a loop
        // gives the end of its present round, so a duration of 2 with the clock at 3 gives 2 * (1
        // + 1) = 4.
        delay = previous.animation->duration * static_cast<float>(previous.loop ? completionsOf(previous) + 1 : 1);
    }
    state.queue.push_back({animation, track, loop, 0, delay});
    // A finished one-shot may have stopped the updates, and the queue needs the clock running
    // again.
    refreshSchedule();
    return true;
}

void SkeletonNode::begin(const TrackEntry& entry) {
    Track& track = tracks_[entry.track];
    // Looked up before current is overwritten, since it needs the outgoing name.
    track.mixSeconds = mixes_ && track.current.animation ? mixes_->mix(track.current.name(), entry.name()) : 0;
    // Only one animation fades at a time, so a change in mid-mix drops the older one. An entry is
    // left here only when mixSeconds is above 0, which lets draw divide by it.
    track.fading = track.mixSeconds > 0 ? track.current : TrackEntry{};
    track.current = entry;
    track.completions = 0;
    refreshSchedule();
}

void SkeletonNode::clearTrack(int track) {
    if (current(track)) tracks_[track] = {};
}

void SkeletonNode::clearTracks() {
    tracks_ = {};
}

const TrackEntry* SkeletonNode::current(int track) const {
    return track >= 0 && track < kTrackCount && tracks_[track].current.animation ? &tracks_[track].current : nullptr;
}

std::string_view SkeletonNode::currentName(int track) const {
    return current(track) ? std::string_view(current(track)->name()) : std::string_view();
}

void SkeletonNode::setMix(const std::string& from, const std::string& to, float seconds) {
    // A table received through setMixes may be shared; a mix set here then counts for its other
    // holders too.
    if (!mixes_) mixes_ = makeRef<AnimationMixes>();
    mixes_->setMix(from, to, seconds);
}

// A skeleton that holds a pose needs no frames, and most pieces on a board do.
void SkeletonNode::refreshSchedule() {
    auto moves = [](const Track& track) {
        if (!track.current.animation) return false;
        // A one-shot stands still once its end is counted, unless a fade or a queued entry still
        // needs the clock.
        return track.current.loop || track.completions == 0 || track.fading.animation || !track.queue.empty();
    };
    if (std::ranges::any_of(tracks_, moves)) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    refreshSchedule();
}

void SkeletonNode::update(float seconds) {
    for (Track& track : tracks_) {
        // Asked again for each track, because a listener called for an earlier one may have taken
        // the node out of the scene.
        if (track.current.animation && isRunning()) advance(track, seconds * timeScale_);
    }
}

void SkeletonNode::advance(Track& track, float seconds) {
    track.current.time += seconds;
    track.fading.time += seconds;
    if (track.current.time >= track.mixSeconds) track.fading.animation = nullptr;

    // A listener that sets an animation restarts both counts, which ends the loop.
    while (track.current.animation && track.completions < completionsOf(track.current)) {
        // Counts one end per pass, so a step of 1.2 over a loop of 0.5 calls the listener twice.
        // It counts before the call, so that 0 afterwards can only mean the track was restarted or
        // cleared.
        ++track.completions;
        refreshSchedule();
        if (!onComplete_) continue;
        // Both are copied because the listener may replace the entry or the listener itself while
        // it runs.
        const TrackEntry finished = track.current;
        const auto listener = onComplete_;
        listener(finished);
        // The rest of this step belongs to the old entry and must not touch the new one's queue.
        if (track.completions == 0) return;
    }

    if (track.queue.empty() || track.current.time + kTimeTolerance < track.queue.front().delay) return;
    TrackEntry next = track.queue.front();
    // Carries the overshoot over: a clock at 2.05 with a delay of 2 starts the next entry at 0.05.
    // The limit of one step keeps an entry queued long after its moment from starting far in.
    next.time = std::clamp(track.current.time - next.delay, 0.f, seconds);
    track.queue.erase(track.queue.begin());
    begin(next);
}

// ---- Drawing

void SkeletonNode::draw(Renderer& renderer, const Transform& toWorld, Color color) {
    if (!data_) return;
    static Pose pose;  // reused, so that drawing allocates nothing
    // All nodes share the one pose, so it must be reset before anything is applied, and drawing
    // must not nest.
    pose.reset(*data_);
    for (const Track& track : tracks_) {
        if (!track.current.animation) continue;
        // Grows from 0 to 1 over the mix: 0.1 seconds into 0.4 gives 0.25. The outgoing animation
        // goes on first in full, and the incoming one is laid over it by this weight.
        const float weight = track.fading.animation ? track.current.time / track.mixSeconds : 1;
        if (track.fading.animation) {
            pose.apply(*track.fading.animation, poseTime(track.fading), 1);
            pose.release(*track.fading.animation, *track.current.animation, weight);
        }
        pose.apply(*track.current.animation, poseTime(track.current), weight);
    }
    // The mirror stands on the right, so it acts in the skeleton's own space before the node's
    // transform.
    pose.placeBones(flippedX_ ? toWorld * Transform{.a = -1} : toWorld);

    for (int i = 0; i < std::ssize(data_->slots); ++i) {
        const auto set = std::ranges::find(overrides_, i, &SlotOverride::slot);
        const bool isSet = set != overrides_.end();
        const Color tint = pose.slotColor(i) * color * (isSet ? set->color : kWhite);
        const RegionAttachment* picture =
            isSet && set->attachment ? set->attachment->get() : findAttachment(i, pose.slotAttachment(i));
        if (tint.a == 0 || !picture || !picture->region) continue;

        const SkeletonData::Slot& slot = data_->slots[i];
        const Transform placed = pose.boneToWorld(slot.bone) *
                                 Transform::from(picture->position, toRadians(picture->rotation), picture->scale);
        Texture* texture = picture->region->texture.get();
        // The rectangle starts at minus half the size, so a picture of 40 by 20 reaches 20 and 10
        // to each side of its position.
        renderer.draw({texture}, makeQuad(placed, {-picture->size.center(), picture->size},
                                          uvOf(*texture, picture->region->rect), premultiplied(tint, slot.additive)));
    }
}

}  // namespace engine
