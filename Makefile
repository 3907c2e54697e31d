# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up and everyday commands. `make run` builds and plays (ARGS="--windowed" passes options),
# `make test` builds and runs every test. Each installs the Debian packages it needs first.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja
ARGS ?=

.PHONY: deps deps-run deps-web deps-deb deps-bench build configure run test test-normal test-asan test-asan-build \
  test-web web format-check bench bench-web fuzz pictures screenshots soak install uninstall deb test-deb clean docs

deps:
	@scripts/install-deps.sh test

deps-run:
	@scripts/install-deps.sh run

deps-web:
	@scripts/install-deps.sh web

deps-bench:
	@scripts/install-deps.sh bench

deps-deb:
	@scripts/install-deps.sh deb

configure:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the program and its pictures: no test tools are needed.
run: deps-run configure
	cmake --build $(BUILD) -j $(JOBS) --target zinnaby
	$(BUILD)/zinnaby $(ARGS)

test-normal: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error

test-asan-build: deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_FLAGS) -DZINNABY_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test-asan: test-asan-build
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt \
	  ctest --test-dir $(ASAN_BUILD) -j $(JOBS) --output-on-failure --no-tests=error

format-check: deps
	@scripts/check-format.sh

test: format-check test-normal test-asan test-web test-deb

# The documents made from the table of settings (settings/settings.cpp): docs/settings.md's table,
# notes and browser paragraphs, and the manual pages' options; make test checks that they are so.
docs: deps-run configure
	cmake --build $(BUILD) -j $(JOBS) --target zinnaby-settings-docs
	$(BUILD)/tools/zinnaby-settings-docs .

# The browser version: a static site in $(WEB_BUILD)/site, built with Debian's emscripten from the
# same sources, with the pictures the native build draws and the words its voice says. Emscripten's optimiser needs Debian's
# acorn, which node finds only on NODE_PATH.
WEB_BUILD ?= build-web
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs
web: deps-web configure
	cmake --build $(BUILD) -j $(JOBS) --target pictures web-voices
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release \
	  -DZINNABY_PICTURES=$(abspath $(BUILD))/run -DZINNABY_VOICES=$(abspath $(BUILD))/voices
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "The browser version is in $(WEB_BUILD)/site; serve it with: python3 -m http.server -d $(WEB_BUILD)/site"

# The page in a real headless Chromium, against the replay tool of the native build.
WEB_TESTS = ZINNABY_SITE=$(WEB_BUILD)/site ZINNABY_REPLAY=$(BUILD)/zinnaby-replay \
  ZINNABY_REPLAY_EVENTS=$(BUILD)/tests/web/zinnaby-replay-events ZINNABY_PICTURES=$(BUILD)/run
test-web: build web
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	$(WEB_TESTS) node --test tests/web/*.test.mjs

# Every figure of docs/performance.md measured again, printed as the rows of its table: the
# native and desktop figures beside Tux Paint's, then the browser version's.
WEB_FIGURES = (cd tests/web && npm ci --no-audit --no-fund --loglevel=error) && ZINNABY_SITE=$(WEB_BUILD)/site node bench/web.mjs
bench: deps-bench build web
	scripts/bench.sh $(BUILD)
	$(WEB_FIGURES)

# The browser version's figures alone: the site's size, its first paint beside a one-canvas
# page's (also with stress-ng on every core), the prints, an idle tab.
bench-web: deps-bench web
	$(WEB_FIGURES)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD)

# Each reader of outside input fuzzed for FUZZ_SECONDS. The pictures' and the replay scripts' seeds
# are in tests/fuzz/corpus; a teacher's files' are what the picture generator draws: the smallest
# icons as pictures, the example pack's dots files, and zips of the example pack.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_SEEDS = $(FUZZ_BUILD)/seeds
fuzz: deps configure
	cmake --build $(BUILD) -j $(JOBS) --target pictures
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_FLAGS) -DZINNABY_FUZZ=ON -DZINNABY_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target pcx_fuzz replay_fuzz png_fuzz zip_fuzz dots_fuzz
	rm -rf $(FUZZ_SEEDS) && mkdir -p $(FUZZ_SEEDS)/png $(FUZZ_SEEDS)/zip $(FUZZ_SEEDS)/dots
	cp $(BUILD)/puzzles/example/*.dots $(FUZZ_SEEDS)/dots/
	for size in 16 22 24 32; do cp $(BUILD)/run/icons/hicolor/$${size}x$${size}/apps/zinnaby.png $(FUZZ_SEEDS)/png/$$size.png; done
	cd $(BUILD)/puzzles && zip -q -r $(abspath $(FUZZ_SEEDS))/zip/folder.zip example && \
	  zip -q -0 -j $(abspath $(FUZZ_SEEDS))/zip/stored.zip example/*.dots
	for t in pcx replay png zip dots; do \
	  seeds=tests/fuzz/corpus/$$t; [ -d $$seeds ] || seeds=$(FUZZ_SEEDS)/$$t; \
	  mkdir -p $(FUZZ_BUILD)/corpus-$$t && \
	  $(FUZZ_BUILD)/tests/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $(FUZZ_BUILD)/corpus-$$t $$seeds || exit 1; \
	done

pictures: build
	cmake --build $(BUILD) --target contact-sheet
	@echo "contact sheet: $(BUILD)/contact-sheet.png"

SOAK_EVENTS ?= 40000
soak: build test-asan-build
	cd $(BUILD)/tests/soak && ZINNABY_SOAK_EVENTS=$(SOAK_EVENTS) ./soak_tests
	cd $(ASAN_BUILD)/tests/soak && ZINNABY_SOAK_EVENTS=$(SOAK_EVENTS) ASAN_OPTIONS=halt_on_error=1 \
	  UBSAN_OPTIONS=halt_on_error=1 ./soak_tests

# Installing takes what was built, and builds nothing: `sudo make install` must not leave files
# of root's in a user's build.
PREFIX ?= /usr/local
INSTALLED = $(BUILD)/zinnaby $(BUILD)/zinnaby-replay $(BUILD)/run/zinnaby.png
install:
	@for f in $(INSTALLED); do [ -f $$f ] || { echo "$$f is not built: run make build first, as yourself, then make install again" >&2; exit 1; }; done
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	@[ -f $(BUILD)/uninstall.cmake ] || { echo "$(BUILD)/uninstall.cmake is not there: run make configure first" >&2; exit 1; }
	cmake -DPREFIX=$(PREFIX) -P $(BUILD)/uninstall.cmake

# The Debian package $(DEB_BUILD)/zinnaby_<version>_<arch>.deb: what `make install` installs, under
# /usr, built in a folder of its own with Debian's hardening flags.
DEB_BUILD ?= $(BUILD)/package
deb: deps-deb
	packaging/build-deb.sh $(DEB_BUILD) $(JOBS)

# The package built afresh, checked by lintian, and in a clean Debian 12 root (mmdebstrap, as any
# user): installed with apt, started from its menu entry under Xvfb, removed with apt, and nothing
# of it left. All of it in a temporary folder, removed after.
test-deb: deps
	tests/packaging/debian_root_test.sh $(JOBS)

# The metainfo's screenshots, made by the replay tool, in $(BUILD)/screenshots.
screenshots: build
	cmake --build $(BUILD) --target screenshots
