# A thin layer over the CMake presets. `make PRESET=dev ...` compiles faster and runs slower.
PRESET ?= release
VARIANT ?= 737-800
BUILD := build/$(PRESET)
SOURCES = $(shell find $(wildcard src host artwork data tests bench) -name '*.h' -o -name '*.cpp')

.PHONY: all fly rigwright test format check-format packages clean

all: $(BUILD)/build.ninja | packages
	cmake --build --preset $(PRESET)

fly: all
	@mkdir -p $(BUILD)/flight
	@cd $(BUILD)/flight && ../bin/vyrn-host --variant $(VARIANT) "$(CURDIR)/flights/sample.flight"
	@echo "The flight's pictures are in $(BUILD)/flight"

rigwright: all
	$(BUILD)/sim/Vyrn/737VE/Rigwright/Rigwright

test: all
	ctest --preset $(PRESET) --parallel $(shell nproc)

include cmake/checks.mk
include cmake/windows.mk

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@scripts/install-packages

clean:
	rm -rf build

$(BUILD)/build.ninja: | packages
	cmake --preset $(PRESET)
