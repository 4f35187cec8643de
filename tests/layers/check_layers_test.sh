#!/usr/bin/env bash
# The layer check: passes on this tree, and fails, naming the file and line, on a small tree
# with one wrong include.
#   check_layers_test.sh CHECK_SCRIPT SOURCE_ROOT
set -euo pipefail
check=$1
source_root=$2
scratch=$(mktemp -d /tmp/lanebrook-layers-XXXXXX)
trap 'rm -rf "$scratch"' EXIT

"$check" "$source_root" >/dev/null || { echo "FAIL: the project's own tree does not pass" >&2; exit 1; }

# file | include line | pass or fail | why
cases=(
  'sim/step.cpp|#include "math/quaternion.h"|pass|the simulation builds on the quaternions'
  'render/scene.cpp|#include "sim/world.h"|pass|the drawing reads the world records'
  'sim/step.cpp|#include "render/scene.h"|fail|the simulation may not know the drawing'
  'render/scene.cpp|#include "play/controls.h"|fail|the drawing may not reach into the controls'
  'play/tick.cpp|#include "session/script.h"|fail|the rules know no script'
  'tools/lanebrook-render/main.cpp|#include "app/gl_window.h"|fail|no tool reaches into the game'"'"'s program'
  'tools/lanebrook-render/main.cpp|#include "tools/lanebrook-trace/world_json.h"|fail|no tool reaches into another'
  'settings/file.cpp|#include "platform/window.h"|fail|QDX.cfg parsing is standard library only'
  'play/tick.cpp|#include <SDL.h>|fail|only the platform includes SDL'
  'sim/world.cpp|#include <GL/gl.h>|fail|the simulation draws nothing'
  'math/gl_rotate_quat.cpp|#include <GL/gl.h>|pass|the one GL file of the quaternions'
  'app/main.cpp|  #  include "play/tick.h"|pass|spaces inside the directive'
  'model/ms3d_reader.cpp|#include <sys/stat.h>|pass|a system header with a slash'
  'platform/sdl/window.cpp|#include "platform/sdl/sdl_handles.h"|pass|the backend includes its own headers'
  'app/gl_window.cpp|#include "platform/sdl/sdl_handles.h"|fail|above the platform only its plain headers'
  'settings/display_settings.cpp|#include "files/read_file.h"|pass|QDX.cfg is read through files/'
  'files/read_file.cpp|#include "model/model.h"|fail|the file reading is the bottom layer'
  'tools/lanebrook-render/main.cpp|#include "platform/headless_gl.h"|pass|the renderer gets its context from the platform'
  'tools/lanebrook-render/main.cpp|#include "render/scene.h"|pass|the renderer draws with the game'"'"'s drawing'
  'tools/lanebrook-render/main.cpp|#include <SDL.h>|fail|the renderer needs no window system'
  'tools/lanebrook-render/main.cpp|#include <EGL/egl.h>|fail|only platform/egl/ includes EGL'
  'platform/egl/headless_gl.cpp|#include <EGL/egl.h>|pass|the headless context is made with EGL'
)

failures=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected why <<< "$entry"
  tree="$scratch/tree"
  rm -rf "$tree"
  mkdir -p "$tree"/{files,math,sim,settings,platform/sdl,model,render,play,session,app,tools/lanebrook-trace}
  mkdir -p "$tree/$(dirname "$file")"
  printf '// a file of the test tree\n%s\n' "$line" > "$tree/$file"
  got=pass
  "$check" "$tree" >/dev/null 2>"$scratch/err" || got=fail
  if [ "$got" != "$expected" ]; then
    echo "FAIL ($why): expected $expected, got $got" >&2
    failures=$((failures + 1))
  elif [ "$got" = fail ] && ! grep -q "^$file:2: " "$scratch/err"; then
    echo "FAIL ($why): the message does not name $file:2: $(cat "$scratch/err")" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "check-layers: ${#cases[@]} cases ok"
