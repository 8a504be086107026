/// Texture coordinates recorded per material look for one debris mesh: broken props and their
/// pieces show wood, metal, glass ... by pointing their coordinates at another area of the same
/// texture, so one mesh per shape serves all 18 looks. Also the tool that records the sets.
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Mesh;
}

/// One recorded set: a texture coordinate per vertex of the mesh, in its vertex order. Empty
/// until recorded.
struct UvFrameData {
    std::vector<engine::vec2> uvs;
    void describe(engine::Fields& f) { f.add("uvs", uvs); }
};

class UvFrame : public engine::Component {
public:
    /// The material looks of debris and shards.
    enum class frameType {
        Wood = 0,
        DarkWood = 1,
        Metal = 2,
        OfficeWood = 3,
        White = 4,
        ChalkBoard = 5,
        Red = 6,
        Black = 7,
        Blue = 8,
        ComputerWhite = 9,
        PingPongGreen = 10,
        StatueGrey = 11,
        WcDoor = 12,
        Glass = 13,
        Server = 14,
        World = 15,
        Gold = 16,
        MysteryBox = 17,
    };
    static constexpr int FrameTypeCount = 18;

    /// The mesh whose coordinates are recorded and replaced.
    std::shared_ptr<engine::Mesh> targetMesh;
    /// Indexed by `frameType`.
    std::vector<UvFrameData> uvData;

    /// `targetMesh` = the mesh of the first renderer on the object or below it.
    void findTargetMesh();
    /// Stores a copy of `targetMesh`'s coordinates as entry `_t`, growing `uvData` to one entry
    /// per look first (and logging the new length when it was shorter).
    void RecordFrame(frameType _t);
    /// Puts entry `_type` onto `targetMesh`. On failure (no mesh, no such entry, a set for another
    /// vertex count) it logs "uvframe failed " and the reason, and the mesh keeps its coordinates.
    void SetUv(frameType _type);
    void SetUvFrameData(std::vector<UvFrameData> _uvData) { uvData = std::move(_uvData); }
    /// Entry `_type`; an empty set when there is none.
    const UvFrameData& getFrameData(frameType _type) const;

    void describe(engine::Fields& f) override;
};

template <> struct engine::EnumNames<UvFrame::frameType> {
    static constexpr std::array<std::string_view, UvFrame::FrameTypeCount> names{
        "Wood",   "DarkWood", "Metal",  "OfficeWood",    "White",         "ChalkBoard",
        "Red",    "Black",    "Blue",   "ComputerWhite", "PingPongGreen", "StatueGrey",
        "WcDoor", "Glass",    "Server", "World",         "Gold",          "MysteryBox"};
};
