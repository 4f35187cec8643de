// Model loading: the start-up's nine scene models (files read and parsed, no GL context yet),
// and the parse alone from memory.
//
//   bench_model [--data=DIR] [benchmark options]
// DIR (or $LANEBROOK_DATA) is the data folder holding the nine .ms3d files; by default the
// build's run/data. Without the models there, the real-world fixture models stand in.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/scene_models.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The data folder from --data=DIR (taken out of argv), else $LANEBROOK_DATA, else the default.
fs::path dataFolder(int& argc, char** argv) {
    fs::path folder = LANEBROOK_DEFAULT_DATA;
    if (const char* fromEnvironment = std::getenv("LANEBROOK_DATA")) folder = fromEnvironment;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--data=", 7) == 0) {
            folder = argv[i] + 7;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return fs::absolute(folder);
}

void loadSceneModelsOnce(benchmark::State& state, const std::string& dataDir) {
    for (auto _ : state) {
        SceneModels models;
        if (!loadSceneModels(models, dataDir)) {
            state.SkipWithError("a scene model failed to load");
            break;
        }
        benchmark::DoNotOptimize(models.lane->vertexCount);
    }
}

void loadFile(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        Ms3dModel model;
        if (!model.load(path, nullptr)) {
            state.SkipWithError("the model failed to load");
            break;
        }
        benchmark::DoNotOptimize(model.vertexCount);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(path)));
}

void parseBytes(benchmark::State& state, const std::vector<uint8_t>& bytes) {
    for (auto _ : state) {
        Ms3dModel model;
        benchmark::DoNotOptimize(parseMs3d(bytes.data(), bytes.size(), nullptr, model));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// One file of the folder, or of the fixtures, for each parse-only and load benchmark.
void registerFile(const fs::path& path) {
    static std::vector<std::vector<uint8_t>> kept;  // the bytes live as long as the benchmarks
    kept.push_back(readBytes(path));
    const std::string name = path.filename().string();
    benchmark::RegisterBenchmark(("parse/" + name).c_str(), parseBytes, kept.back());
    benchmark::RegisterBenchmark(("load/" + name).c_str(), loadFile, path.string());
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path data = dataFolder(argc, argv);
    if (fs::exists(data / "Pin.ms3d")) {
        std::cout << "Scene models from " << data.string() << "\n";
        benchmark::RegisterBenchmark("loadSceneModels", loadSceneModelsOnce, data.string());
        registerFile(data / "Pin.ms3d");
        registerFile(data / "Lane.ms3d");
    } else {
        std::cout << "No scene models in " << data.string() << ": the fixture models stand in\n";
        for (const char* name :
             {"glscene_Box.ms3d", "glscene_Chair.ms3d", "terra_dwarf.ms3d", "assimp_jeep1.ms3d"}) {
            registerFile(fs::path(LANEBROOK_MODEL_FIXTURES) / name);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext("goal", "none set: the models' load time, to compare changes by");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
