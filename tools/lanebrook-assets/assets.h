// lanebrook-assets: the nine scene models and the BMP images their materials name.
#pragma once

#include <string>

// Each writes its models (.ms3d) and their images (.bmp) into the existing directory `dir`;
// false with `error` naming the file on failure.
bool writePinModels(const std::string& dir, std::string& error);     // Pin, PinShadow
bool writeMarkerModels(const std::string& dir, std::string& error);  // CollisionSphere(_small)
bool writeBallModels(const std::string& dir, std::string& error);    // Ball, BallShine, BallShadow
bool writeLaneModels(const std::string& dir, std::string& error);    // Lane, GutterShadow

// All of the above.
bool writeAllAssets(const std::string& dir, std::string& error);
