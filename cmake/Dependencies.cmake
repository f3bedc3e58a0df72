# System libraries, all from Debian packages installed by scripts/setup.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0 gobject-2.0 gio-2.0)
pkg_check_modules(SOUP REQUIRED IMPORTED_TARGET libsoup-3.0)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo pango pangocairo)
pkg_check_modules(PIXBUF REQUIRED IMPORTED_TARGET gdk-pixbuf-2.0)
# Headers only: the SVG library is loaded when the first SVG is drawn (platform/ui/SVGRenderer).
pkg_check_modules(RSVG REQUIRED librsvg-2.0)
pkg_check_modules(GTK REQUIRED IMPORTED_TARGET gtk+-3.0)
pkg_check_modules(WEBKIT REQUIRED IMPORTED_TARGET webkit2gtk-4.1)
pkg_check_modules(SECRET REQUIRED IMPORTED_TARGET libsecret-1)
# Headers for the program (the address-book library is loaded when the contacts are first read,
# platform/sdk/desktop/EvolutionAddressBook); the address-book test links it.
pkg_check_modules(EBOOK REQUIRED IMPORTED_TARGET libebook-1.2)
# libsoup and WebKit ask their users to link with --export-dynamic (for GModule's lookups in the
# program itself, which nothing here does). It would export every function of the program, a
# symbol table the loader searches on every start; leave it out.
foreach(package SOUP WEBKIT)
  get_target_property(options PkgConfig::${package} INTERFACE_LINK_OPTIONS)
  if(options)
    list(REMOVE_ITEM options "-Wl,--export-dynamic")
    set_target_properties(PkgConfig::${package} PROPERTIES INTERFACE_LINK_OPTIONS "${options}")
  endif()
endforeach()
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(Threads REQUIRED)
if(KSMM_BUILD_TESTS OR KSMM_BUILD_BENCH)
  find_package(GTest REQUIRED)
endif()
if(KSMM_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
