/*
 * Puts objects on the scene's minimap and takes them off again. Registration is tried on enable
 * and again on the first frame, because the map may not have set its single() by the first try;
 * the map ignores a repeat. Points leave through the map, which keeps a list of them, while a
 * block only has its own picture to remove.
 */
#include "gameplay/minimap/MiniMapPoint.h"

#include "gameplay/minimap/MiniMap.h"

namespace nextstop {

void MiniMapPoint::Describe(Description<MiniMapPoint>& d) {
    d.Field("type", &MiniMapPoint::type)
        .Field("pointSptite", &MiniMapPoint::pointSptite)
        .Field("uiColor", &MiniMapPoint::uiColor)
        .Field("alwaysShow", &MiniMapPoint::alwaysShow)
        .Field("flashPoint", &MiniMapPoint::flashPoint)
        .Field("followPlayerRotation", &MiniMapPoint::followPlayerRotation)
        .Field("width", &MiniMapPoint::width)
        .Field("height", &MiniMapPoint::height);
    d.State("inMiniMapUI", &MiniMapPoint::inMiniMapUI);
}

void MiniMapPoint::Register() {
    if (MiniMap* map = MiniMap::single()) map->AddPoint(*this);
}

void MiniMapPoint::OnDisable() {
    if (MiniMap* map = MiniMap::single()) map->RemovePoint(*this);
}

void MiniMapKuai::Describe(Description<MiniMapKuai>& d) {
    d.Field("size", &MiniMapKuai::size)
        .Field("offset", &MiniMapKuai::offset)
        .Field("uiColor", &MiniMapKuai::uiColor)
        .Field("mapSprite", &MiniMapKuai::mapSprite);
    d.State("inMiniMapUI", &MiniMapKuai::inMiniMapUI);
}

void MiniMapKuai::Register() {
    if (MiniMap* map = MiniMap::single()) map->AddMapKuai(*this);
}

void MiniMapKuai::OnDisable() {
    // Needs no map, and a block that never got a picture passes through unchanged.
    MiniMap::RemovePicture(inMiniMapUI);
}

}  // namespace nextstop
