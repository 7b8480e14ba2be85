# make run: install what is missing, build, start the program.
# make test: install what is missing, build, run every test.
BUILD_DIR := build
JOBS ?= 2

.PHONY: all deps build run test check host-test browser-test clean

all: build

deps:
	@scripts/deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -x $(BUILD_DIR)/shell/klackerlo ]; then exec $(BUILD_DIR)/shell/klackerlo; \
	else echo "The document is built in dist/; the window comes with the host."; fi

# Lint, type check and unit tests of the document, then everything CTest knows
# (host unit tests, the real window under Xvfb, the document in headless Chromium).
test: build
	npm run check
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) dist
