# The project's entry points. Each one installs what is missing first.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
OUT ?= out

.PHONY: play test demo bench asan fuzz deps release debug format clean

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

# Random text through the CSV reader and the table builders, under AddressSanitizer, for 60 s,
# starting from the shipped tables.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz --target fuzz_csv -j $(JOBS)
	@mkdir -p build/fuzz/corpus
	@cp content/Text/Editor/*.csv build/fuzz/corpus/
	build/fuzz/fuzz/fuzz_csv -max_total_time=60 -timeout=10 -max_len=65536 build/fuzz/corpus

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build $(OUT)
