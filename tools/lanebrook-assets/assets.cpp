// All nine models and their images, group by group.
#include "assets.h"

#include <sys/stat.h>

bool writeAllAssets(const std::string& dir, std::string& error) {
    struct stat info {};
    if (stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = "no such directory: " + dir;
        return false;
    }
    return writePinModels(dir, error) && writeMarkerModels(dir, error) &&
           writeBallModels(dir, error) && writeLaneModels(dir, error);
}
