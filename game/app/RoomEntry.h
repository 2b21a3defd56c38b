#pragma once

namespace layer {

// The node tags the four rooms give themselves.
inline constexpr int BATHROOM_TAG = 100;
inline constexpr int BEDROOM_TAG = 101;
inline constexpr int KITCHEN_TAG = 102;
inline constexpr int LIVING_ROOM_TAG = 103;

// What a room does each time it is shown (refreshing its pet, cloud and pop-ups). Every room layer
// implements it; the application runs it again when the program comes back to the foreground with
// a room open.
class RoomEntry {
public:
    virtual ~RoomEntry() = default;
    virtual void onRoomEntry() = 0;
};

}  // namespace layer
