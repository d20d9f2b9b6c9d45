/*
 * Decides whether an object is drawn by testing its range and restriction first and then what the
 * current graph mode leaves out; it reads settings and changes nothing.
 */
#include "graphics/shown_objects.h"

#include "device/graphic_settings.h"
#include "device/graphic_state.h"
#include "shell/constants.h"
#include "shell/settings.h"

bool IsObjectShownInGraph(int object) {
  // The range test comes first because it guards the index into RestrictTable.
  if (object < 0 || object > ObjLast || RestrictTable[object]) return false;
  const bool derivedPoint = object >= ObjFortune && object <= ObjLastCusp;
  switch (graphicState.graphMode) {
    case GraphModeSpace:
      if (derivedPoint) return false;
      return settings.ephemerisFiles ||
             (object != ObjMoon && object != ObjNorthNode && object != ObjSouthNode);
    case GraphModeHorizon:
    case GraphModeSector:
    case GraphModeAngleLines:
    case GraphModeWorldMap:
    case GraphModeGlobe:
    case GraphModePolar:
      return !derivedPoint;
    case GraphModeEphemeris:
      return !graphicSettings.modifiedForm || (object != ObjMoon && object != ObjFortune);
    default:
      return true;
  }
}
