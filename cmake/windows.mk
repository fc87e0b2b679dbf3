# The Makefile's targets for Windows; see docs/windows.md. The Linux build lends the Windows build its sample
# installation and its artwork, and flies beside it.
WINDOWS_BUILD := build/windows
NATIVE_BUILD := build/release

.PHONY: windows windows-flight windows-packages

windows-packages:
	@scripts/install-packages packages-windows.txt

windows: | packages windows-packages
	@test -f $(NATIVE_BUILD)/build.ninja || cmake --preset release
	cmake --build --preset release --target vyrn_sample vyrn_painted_artwork vyrn-host vyrn_modules
	@test -f $(WINDOWS_BUILD)/build.ninja || cmake --preset windows
	cmake --build --preset windows

windows-flight: windows
	scripts/check-windows-libraries
	scripts/fly-on-windows $(VARIANT)
