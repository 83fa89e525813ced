# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` and `make test`.

BUILD      ?= build
BUILD_SAN  ?= build-sanitize
JOBS       ?= $(shell nproc)
PLAY_DIR   ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/zorbalo
PACKAGES   := cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev \
              qt6-qpa-plugins libgl-dev xvfb xauth xdotool imagemagick fonts-liberation2 faketime \
              libx11-dev libxdamage-dev libxtst-dev openbox

.PHONY: run test build deps play display pictures screenshot bench format clean

run: display build play
	cd "$(PLAY_DIR)" && exec "$(CURDIR)/$(BUILD)/ui/zorbalo"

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

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target zorbalo

# The player's files (highscores, saved game) are never overwritten; pictures and help are refreshed.
play:
	mkdir -p "$(PLAY_DIR)"
	cp assets/*.bmp assets/ZORBALOHELP.HLP "$(PLAY_DIR)/"
	[ -e "$(PLAY_DIR)/khighs.dat" ] || cp assets/khighs.dat "$(PLAY_DIR)/"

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
	$(BUILD)/tools/picgen --assets assets --ui ui/pictures --sheet docs/pictures.png

# A real game played with the mouse under Xvfb, its about box and a help topic, photographed.
screenshot: build
	tools/screenshot.sh $(BUILD)/ui/zorbalo assets docs

# The real program under Xvfb with a window manager: start-up against a text probe, clicks, memory.
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZORBALO_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target zorbalo zorbalo_bench text_probe \
	  zorbalo_startup zorbalo_clicks zorbalo_memory
	xvfb-run -a -s "-screen 0 1280x1024x24" bench/run.sh build-bench assets

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD_SAN) build-bench
