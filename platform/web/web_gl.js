// The web backend's GL start, and the material call that emscripten's fixed-function
// emulation gets only partly.
(function() {
  // The emulation's own glMaterialfv, kept under another name: it throws on GL_EMISSION.
  var emulatedMaterial = LibraryManager.library.glMaterialfv;
  var emulatedMaterialDeps = LibraryManager.library.glMaterialfv__deps || [];
  mergeInto(LibraryManager.library, {
    // The emulation readies itself only for contexts made through its Browser object; one
    // made by the HTML5 API is announced here, with what Browser.createContext would have set.
    lanebrook_gl_emulation_start__deps: ['$Browser', '$GL'],
    lanebrook_gl_emulation_start: function() {
      Module.useWebGL = true;
      Module.ctx = GLctx;
      Browser.moduleContextCreatedCallbacks.forEach(function(ready) { ready(); });
    },
    lanebrook_emulated_material__deps: emulatedMaterialDeps,
    lanebrook_emulated_material: emulatedMaterial,
    // The emulation's lighting adds a material's emission (its shaders take it from
    // GLEmulation.materialEmission) but its glMaterialfv cannot set it: set here.
    glMaterialfv__deps: ['lanebrook_emulated_material', '$GLEmulation'],
    glMaterialfv: function(face, pname, param) {
      if (pname != 0x1600 /* GL_EMISSION */) {
        _lanebrook_emulated_material(face, pname, param);
        return;
      }
      for (var i = 0; i < 4; ++i) GLEmulation.materialEmission[i] = HEAPF32[(param >> 2) + i];
    },
  });
})();
