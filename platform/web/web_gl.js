// The web backend's GL start, and the GL 1.1 the fixed-function emulation lacks.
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
    // The emulation's lighting has no emitted light: a material's emission is left out (the
    // ball's shine and the lane's sides are darker than on the desktop), the rest set as the
    // emulation sets it.
    glMaterialfv__deps: ['lanebrook_emulated_material'],
    glMaterialfv: function(face, pname, param) {
      if (pname == 0x1600 /* GL_EMISSION */) return;
      _lanebrook_emulated_material(face, pname, param);
    },
  });
})();
