// The pictures that the lane model's materials name.
#pragma once

#include "image.h"

Image laneBoardsImage();  // 13 maple boards across, grain along the picture's height
Image maskingImage();     // the panel above the pit, its lower edge at the picture's bottom
