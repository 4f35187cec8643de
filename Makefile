# Lanebrook: `make run` builds and starts the game, `make test` runs every test.
BUILD   ?= build
JOBS    ?= $(shell nproc)
PREFIX  ?= /usr/local
BUILD_WEB ?= build-web
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all setup configure build run install deb deb-test test determinism bench fuzz soak tsan sanitize screenshots web web-test clean

all: build

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/run && ./lanebrook

# The four programs, their manual pages, the data, a desktop entry and the icon under PREFIX.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package in BUILD, checked by lintian and appstreamcli.
deb: build
	@bash scripts/setup.sh deb
	bash scripts/deb.sh $(BUILD)

# The package installed with apt-get into a clean Debian 12, started there under Xvfb from /
# with a new HOME, and removed again (as root; a few minutes, most of them making the system).
deb-test: deb
	bash scripts/deb-test.sh $(BUILD)

# Window tests start their own Xvfb when no display is set (tests/with-display.sh).
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# The stored games replayed by clang, aarch64 (under qemu) and i686 builds of lanebrook-trace,
# each giving the hashes of tests/determinism/hashes.txt, as make test's build does.
determinism: setup
	@bash scripts/setup.sh determinism
	bash scripts/determinism.sh $(BUILD)

# The game in a browser: BUILD_WEB holds the page, its WebAssembly and the packed data, ready
# for a static server (python3 -m http.server -d $(BUILD_WEB)).
web: configure
	@bash scripts/setup.sh web
	bash scripts/web.sh $(BUILD) $(BUILD_WEB)

# The page in headless Chromium: a stored recording replayed to lanebrook-trace's hash and to
# lanebrook-render's last picture, a game played there by scripted input replayed by
# lanebrook-trace, and the recording replayed with the sound on heard.
web-test: web
	cmake --build $(BUILD) --target lanebrook-render
	/usr/bin/python3 tests/web/browser_test.py $(BUILD_WEB) \
	    $(BUILD)/tools/lanebrook-trace/lanebrook-trace $(BUILD)/run/lanebrook-render

# Benchmarks (Google Benchmark); the GL ones need a display and get a private Xvfb.
bench: build
	bash scripts/bench.sh $(BUILD)

# Every parser of outside input under libFuzzer (clang, its own build dir); FUZZ_SECONDS each.
fuzz: setup
	bash scripts/fuzz.sh

# Ten million ticks of seeded random play through the engine; SOAK_TICKS to change.
soak: build
	bash scripts/soak.sh $(BUILD)

# The game under ThreadSanitizer for 20 s under Xvfb, with keys and clicks sent.
tsan: setup
	bash scripts/tsan.sh

# The unit and rendering tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: setup
	bash scripts/sanitize.sh

# The first frame at 1024 x 768, with and without the collision spheres, in build/screenshots/.
screenshots: build
	bash scripts/screenshots.sh $(BUILD)

clean:
	rm -rf $(BUILD)
