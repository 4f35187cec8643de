// The web backend's GL start, and the GL 1.1 that WebGL and the fixed-function emulation lack.
(function() {
  // The emulation's own glMaterialfv, kept under another name: it throws on GL_EMISSION.
  var emulatedMaterial = LibraryManager.library.glMaterialfv;
  var emulatedMaterialDeps = LibraryManager.library.glMaterialfv__deps || [];
  // WebGL's glTexImage2D, kept the same way: it refuses GL 1.0's internal formats 1 to 4.
  var webglTexImage = LibraryManager.library.glTexImage2D;
  var webglTexImageDeps = LibraryManager.library.glTexImage2D__deps || [];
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
    // No display lists in the emulation: none is ever made (glGenLists's 0, as GL says when it
    // cannot make them), so a caller draws from memory instead; the others have no list to
    // act on.
    glGenLists: function(range) { return 0; },
    glNewList: function(list, mode) {},
    glEndList: function() {},
    glCallList: function(list) {},
    glDeleteLists: function(list, range) {},
    lanebrook_webgl_tex_image__deps: webglTexImageDeps,
    lanebrook_webgl_tex_image: webglTexImage,
    // An internal format given as GL 1.0's count of components is named as WebGL asks.
    glTexImage2D__deps: ['lanebrook_webgl_tex_image'],
    glTexImage2D: function(target, level, internalFormat, width, height, border, format, type,
                           pixels) {
      var named = [0, 0x1909 /* GL_LUMINANCE */, 0x190A /* GL_LUMINANCE_ALPHA */,
                   0x1907 /* GL_RGB */, 0x1908 /* GL_RGBA */];
      if (internalFormat >= 1 && internalFormat <= 4) internalFormat = named[internalFormat];
      _lanebrook_webgl_tex_image(target, level, internalFormat, width, height, border, format,
                                 type, pixels);
    },
    glMaterialfv__deps: ['lanebrook_emulated_material'],
    glMaterialfv: function(face, pname, param) {
      if (pname == 0x1600 /* GL_EMISSION */) return;
      _lanebrook_emulated_material(face, pname, param);
    },
  });
})();
