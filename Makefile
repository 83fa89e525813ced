# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README, `make run` and `make test`, and the Debian package.

BUILD      ?= build
BUILD_SAN  ?= build-sanitize
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc)
PACKAGES   := cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev \
              qt6-qpa-plugins libgl-dev xvfb xauth xdotool imagemagick fonts-liberation2 faketime \
              clang libclang-rt-14-dev desktop-file-utils appstream mandoc lintian dpkg-dev file \
              qt6-svg-dev dbus at-spi2-core python3-pyatspi openbox
# make fuzz: seconds per fuzz target and writers killed by the kill test.
FUZZ_SECONDS ?= 600
KILL_TRIALS  ?= 5000

.PHONY: run test build deps display package pictures screenshot bench fuzz format clean

# The program prepares its play directory from the data staged next to it in the build.
run: display build
	exec "$(CURDIR)/$(BUILD)/ui/zorbalo"

display:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "zorbalo needs a display and none is set; start it as: xvfb-run make run"; exit 1; fi

test: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DZORBALO_UI=OFF -DZORBALO_SANITIZE=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBALO_FUZZ=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	cd $(BUILD_FUZZ) && ctest --output-on-failure -j $(JOBS)

# The fuzz build (clang, libFuzzer, sanitizers) for longer than make test gives it: each fuzz
# target for FUZZ_SECONDS instead of 30, the kill test with KILL_TRIALS writers instead of 200.
fuzz: deps
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBALO_FUZZ=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	cd $(BUILD_FUZZ) && FUZZ_SECONDS=$(FUZZ_SECONDS) ZORBALO_KILL_TRIALS=$(KILL_TRIALS) \
	  ctest --output-on-failure -j $(JOBS) --timeout $$(( $(FUZZ_SECONDS) + 1200 ))

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target zorbalo

# The Debian package, built into $(BUILD)/.
package: build
	cmake --build $(BUILD) -j $(JOBS) --target zorbalo_manual zorbalo_changelog
	cd $(BUILD) && cpack -G DEB

deps:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing:" $$missing; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "missing packages; run as root: apt-get install -y" $$missing; exit 1; \
	  fi; \
	fi

pictures: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target picgen
	$(BUILD)/tools/picgen --assets assets --ui ui/pictures --icons dist/icons --sheet docs/pictures.png

# A real game played with the mouse under Xvfb, its about box and a help topic, photographed;
# then a whole game by keys, photographed with the selection frame; then the coach's advice and
# its review of a game played by its marks.
screenshot: build
	tools/screenshot.sh $(BUILD)/ui/zorbalo assets docs
	tools/screenshot.sh $(BUILD)/ui/zorbalo assets docs 2
	tools/keyboard-screenshot.sh $(BUILD)/ui/zorbalo assets docs
	tools/coach-screenshot.sh $(BUILD)/ui/zorbalo assets docs

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZORBALO_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target zorbalo_bench zorbalo_solver_bench
	build-bench/bench/zorbalo_bench
	build-bench/bench/zorbalo_solver_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ) build-bench
