# The project's entry points. Each one installs what is missing first.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
OUT ?= out

.PHONY: play test demo bench asan fuzz deps release debug format clean install-test sanitized-battles \
        web web-serve web-test

deps:
	@scripts/install-deps

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

play: release
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make play: no display here (DISPLAY and WAYLAND_DISPLAY are unset); try 'make demo' for a headless battle with screenshots."; \
	else build/release/inkblade; fi

test: debug
	@ctest --preset debug -j $(JOBS)

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

demo: release
	@mkdir -p $(OUT)
	build/release/inkblade --headless --scene battle --autoplay --seed 7 --seconds 60 --stats \
	  --prefs-dir $(OUT)/prefs --log $(OUT)/demo.log \
	  --screenshot $(OUT)/demo-10s.png@10 --screenshot $(OUT)/demo-30s.png@30 --screenshot $(OUT)/demo-60s.png@60
	@echo "screenshots and log in $(OUT)/"

bench: release
	@for b in build/release/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && "$$b"; done; true

# Every parser fed random bytes under AddressSanitizer and UBSan, FUZZ_SECONDS each (a minute by
# default), starting from the corpora in fuzz/corpus/ (copied, so what a run finds stays in build/).
FUZZERS := csv rich_text prefs replay
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz $(addprefix --target fuzz_,$(FUZZERS)) -j $(JOBS)
	@for f in $(FUZZERS); do \
	  mkdir -p build/fuzz/corpus/$$f && cp fuzz/corpus/$$f/* build/fuzz/corpus/$$f/ && \
	  echo "fuzz_$$f: $(FUZZ_SECONDS) s" && \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 build/fuzz/fuzz/fuzz_$$f \
	    -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=65536 -print_final_stats=0 \
	    build/fuzz/corpus/$$f 2>build/fuzz/fuzz_$$f.log || { tail -50 build/fuzz/fuzz_$$f.log; exit 1; }; \
	done

# Installs the release build into a temporary prefix, checks the desktop entry, and starts the
# installed game headless, far from the source tree, so it must find its own content.
install-test: release
	@scripts/install-test

# Three seeded 480 s battles under AddressSanitizer and UBSan (after make asan).
sanitized-battles:
	@scripts/sanitized-battles

# The browser build (build/web/out/), its server and its test in headless Chromium. The server
# listens on 127.0.0.1 unless asked: `make web-serve ADDR=0.0.0.0` for a phone on the same network.
ADDR ?= 127.0.0.1
PORT ?= 8080
web:
	@JOBS=$(JOBS) scripts/build-web

web-serve:
	@scripts/web-serve --addr $(ADDR) --port $(PORT)

web-test: web
	@scripts/web-test

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build $(OUT)
