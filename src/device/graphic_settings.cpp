/*
 * Defines the one options record, which starts with its member defaults.
 */
#include "device/graphic_settings.h"

GraphicSettings graphicSettings;
