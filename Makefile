# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README, `make run` and `make test`, and the Debian package.

BUILD      ?= build
BUILD_SAN  ?= build-sanitize
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc)
# What building and playing need (make run), and what the tests, pictures, benchmarks and the
# package need besides (make test).
RUN_PACKAGES  := cmake g++ make qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
                 qt6-qpa-plugins qt6-svg-dev qt6-charts-dev libgl-dev libsqlite3-dev \
                 fonts-liberation2 fonts-dejavu-core
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick \
                 faketime clang libclang-rt-14-dev desktop-file-utils appstream mandoc lintian \
                 dpkg-dev file dbus at-spi2-core python3-pyatspi libx11-dev libxdamage-dev \
                 libxtst-dev openbox
PACKAGES      := $(RUN_PACKAGES) $(TEST_PACKAGES)
# make fuzz: at most the seconds and the executions of each fuzz target, and the writers
# killed by each kill test.
FUZZ_SECONDS ?= 900
FUZZ_RUNS    ?= 10000000
KILL_TRIALS  ?= 5000

.PHONY: run test build deps run-deps display package pictures screenshot bench fuzz format \
        clean translations

# The program prepares its play directory from the data staged next to it in the build.
run: display build
	exec "$(CURDIR)/$(BUILD)/ui/zorbalo"

# Without a display the game can still run in a virtual X server: the line says how, with the
# install it needs first where Xvfb is missing.
display:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  if command -v xvfb-run >/dev/null; then \
	    echo "zorbalo needs a display and none is set; start it in a virtual one with:"; \
	  else \
	    echo "zorbalo needs a display and none is set; install a virtual one and start it there:"; \
	    echo "  apt-get install -y xvfb xauth"; \
	  fi; \
	  echo "  xvfb-run -a $(MAKE) run"; exit 1; fi

# The benchmarks are built with the tests, so that they keep compiling; make bench runs them.
# Testing is switched on in case a folder was configured without it, and CTest fails rather than
# pass on a build that has no tests.
test: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBALO_BENCH=ON -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DZORBALO_UI=ON -DZORBALO_SANITIZE=ON \
	  -DBUILD_TESTING=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && ctest --output-on-failure --no-tests=error -j $(JOBS)
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBALO_FUZZ=ON -DBUILD_TESTING=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	cd $(BUILD_FUZZ) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# The fuzz build (clang, libFuzzer, sanitizers) for longer than make test gives it: each fuzz
# target until FUZZ_RUNS executions or for FUZZ_SECONDS, whichever comes first, instead of 30
# seconds; the kill tests with KILL_TRIALS writers instead of 200. Then a table of the figures.
fuzz: deps
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBALO_FUZZ=ON -DBUILD_TESTING=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	rm -f $(BUILD_FUZZ)/tests/fuzz/*.stats $(BUILD_FUZZ)/kill.report
	cd $(BUILD_FUZZ) && FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_RUNS=$(FUZZ_RUNS) \
	  ZORBALO_KILL_TRIALS=$(KILL_TRIALS) ZORBALO_KILL_REPORT=$(CURDIR)/$(BUILD_FUZZ)/kill.report \
	  ctest --output-on-failure -j $(JOBS) --timeout $$(( $(FUZZ_SECONDS) + 1200 )); \
	  status=$$?; $(CURDIR)/tests/fuzz/report.sh .; exit $$status

build: run-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target zorbalo

# The Debian package, built into $(BUILD)/.
package: deps build
	cmake --build $(BUILD) -j $(JOBS) --target zorbalo-solve zorbalo_manual zorbalo_changelog
	cd $(BUILD) && cpack -G DEB

# The packages of the list, installed where missing: as root, or through sudo for the install
# alone; without either, the line to run as root.
deps run-deps: LIST = $(if $(filter run-deps,$@),$(RUN_PACKAGES),$(PACKAGES))
deps run-deps:
	@missing=$$(for p in $(LIST); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then as=; \
	  elif command -v sudo >/dev/null; then as=sudo; \
	  else echo "missing packages; as root, run: apt-get install -y" $$missing; exit 1; fi; \
	  echo "installing:" $$missing; \
	  $$as apt-get update -qq && \
	  $$as env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

pictures: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target picgen
	$(BUILD)/tools/picgen --assets assets --ui ui/pictures --icons dist/icons --sheet docs/pictures.png

# Refreshes translations/*.ts from the texts in the code; translators then fill them in.
translations: build
	cmake --build $(BUILD) --target update_translations

# A real game played with the mouse under Xvfb, its about box and a help topic, photographed;
# then a whole game by keys, photographed with the selection frame; the statistics window over
# a generated history of 300 games, alone and at 200 % beside the game; then the coach's advice
# and its review of a game played by its marks.

screenshot: deps build
	cmake --build $(BUILD) -j $(JOBS) --target histgen
	tools/screenshot.sh $(BUILD)/ui/zorbalo assets docs
	tools/screenshot.sh $(BUILD)/ui/zorbalo assets docs 2
	tools/screenshot.sh $(BUILD)/ui/zorbalo assets docs 1 de
	tools/screenshot.sh $(BUILD)/ui/zorbalo assets docs 1 pl
	tools/board-signs.sh docs/screenshot.png assets/schloss.bmp docs/board-signs.png
	tools/keyboard-screenshot.sh $(BUILD)/ui/zorbalo assets docs
	tools/statistics-shot.sh $(BUILD)/ui/zorbalo $(BUILD)/tools/histgen assets docs/statistics.png
	tools/statistics-shot.sh $(BUILD)/ui/zorbalo $(BUILD)/tools/histgen assets \
	  docs/statistics-200.png 300 2
	tools/coach-screenshot.sh $(BUILD)/ui/zorbalo assets docs
	tools/versus-screenshot.sh $(BUILD)/ui/zorbalo assets docs

# The solver, the computer players' decisions and whether each strength's mean score keeps to its
# band, and whether perfect-win wins more often than perfect; then the real program under Xvfb
# with a window manager: start-up against a text probe, clicks (and what a click costs the
# probe), what each kind of click repaints, memory; and a closing table of every goal.
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZORBALO_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target zorbalo zorbalo_bench zorbalo_solver_bench \
	  zorbalo_strength_bench text_probe zorbalo_startup zorbalo_clicks zorbalo_memory zorbalo_paints
	build-bench/bench/zorbalo_solver_bench
	build-bench/bench/zorbalo_strength_bench
	xvfb-run -a -s "-screen 0 1280x1024x24" bench/run.sh build-bench assets

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ) build-bench
