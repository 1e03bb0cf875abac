// One posed and animated instance of a skeleton, with its origin at the node's position. Every frame only its tracks'
// clocks move; the pose is computed when it is drawn. Without data it shows and does nothing.
#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// How long one animation takes to blend into another; 0 unless set.
class AnimationMixes : public Ref {
public:
    void setMix(const std::string& from, const std::string& to, float seconds) { mixes_[{from, to}] = seconds; }
    float mix(const std::string& from, const std::string& to) const;

private:
    std::map<std::pair<std::string, std::string>, float> mixes_;
};

struct TrackEntry {
    const SkeletonAnimation* animation = nullptr;
    int track = 0;
    bool loop = false;
    float time = 0;
    float delay = 0;

    const std::string& name() const { return animation->name; }
};

class SkeletonNode : public Node {
public:
    static constexpr int kTrackCount = 3;

    explicit SkeletonNode(SkeletonData* data);

    // An unknown skin, slot or animation changes nothing, is reported, and gives false.
    bool setSkin(std::string_view name);
    const std::string& skinName() const { return skinName_; }
    // Drops the attachments that were set by hand; what no track keys is always in its setup pose.
    void setToSetupPose() { overrides_.clear(); }
    // Mirrors the skeleton, not the node's children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }

    bool hasSlot(std::string_view slot) const { return data_ && data_->findSlot(slot) >= 0; }
    // What the slot shows outside any animation; null for nothing.
    RegionAttachment* slotAttachment(std::string_view slot) const;
    // Holds over the skin and the animations. A null attachment or an empty name hides the slot.
    bool setSlotAttachment(std::string_view slot, RegionAttachment* attachment);
    bool setAttachment(std::string_view slot, std::string_view attachmentName);
    // Multiplies the slot's own colour.
    bool setSlotColor(std::string_view slot, Color color);

    // Replaces what the track plays and what it has queued. A higher track holds over a lower one, and a one-shot
    // holds its last pose.
    bool setAnimation(int track, std::string_view name, bool loop);
    // Starts `delay` seconds after the previous entry started; for 0, at its end.
    bool addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void clearTrack(int track);
    void clearTracks();
    // Null, or empty, when the track plays nothing.
    const TrackEntry* current(int track) const;
    std::string_view currentName(int track) const;

    void setMixes(RefPtr<AnimationMixes> mixes) { mixes_ = std::move(mixes); }
    void setMix(const std::string& from, const std::string& to, float seconds);
    void setTimeScale(float scale) { timeScale_ = scale; }
    // Fires at the end of a one-shot and of every loop, with the entry still current; it may set an animation.
    void setCompleteListener(std::function<void(const TrackEntry&)> listener) { onComplete_ = std::move(listener); }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color color) override;

private:
    struct Track {
        TrackEntry current;
        TrackEntry fading;
        float mixSeconds = 0;
        int completions = 0;
        std::vector<TrackEntry> queue;
    };
    struct SlotOverride {
        int slot;
        std::optional<RefPtr<RegionAttachment>> attachment;
        Color color;
    };

    const SkeletonAnimation* animationFor(int track, std::string_view name) const;
    void begin(const TrackEntry& entry);
    void advance(Track& track, float seconds);
    void refreshSchedule();
    RegionAttachment* findAttachment(int slot, std::string_view name) const;
    SlotOverride* overrideFor(std::string_view slot);

    RefPtr<SkeletonData> data_;
    const SkeletonData::Skin* skin_ = nullptr;
    const SkeletonData::Skin* defaultSkin_ = nullptr;
    std::string skinName_;
    std::array<Track, kTrackCount> tracks_;
    std::vector<SlotOverride> overrides_;
    RefPtr<AnimationMixes> mixes_;
    std::function<void(const TrackEntry&)> onComplete_;
    float timeScale_ = 1;
    bool flippedX_ = false;
};

}  // namespace engine
