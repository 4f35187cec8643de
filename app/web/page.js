// The page around the game: its messages, the recording saved and replayed, full screen, the
// sound turned on and off, and the hook the browser test drives (window.lanebrook). Loaded
// before lanebrook.js, which takes its settings from `Module`.
'use strict';

const page = {
  canvas: document.getElementById('canvas'),
  news: document.getElementById('news'),
  hash: document.getElementById('world-hash'),
  loading: document.getElementById('loading'),
  sheet: document.getElementById('sheet'),
  sound: document.getElementById('sound'),
  volume: document.getElementById('volume'),
  // Animation frames and draws since the replay started, for the figures shown at its end.
  replayStart: null,
  stopped: null,
};

// A recording named in the address is a file beside the page, never a path or another site.
function recordingNameIsPlain(name) {
  return /^[A-Za-z0-9][A-Za-z0-9._-]{0,99}$/.test(name) && !name.includes('..');
}

function say(text) {
  page.news.textContent = text;
}

// One of the game's exported functions, handed the game the program made (null before it has
// made one: each then does nothing).
function gameCall(name, returns, types = [], args = []) {
  return Module.ccall(name, returns, ['number', ...types], [Module.lanebrookGame || 0, ...args]);
}

function showFigures() {
  const start = page.replayStart;
  if (!start) return;
  const seconds = (performance.now() - start.time) / 1000;
  const frames = gameCall('lanebrook_frames', 'number') - start.frames;
  const draws = gameCall('lanebrook_draws', 'number') - start.draws;
  page.hash.dataset.framesPerSecond = (frames / seconds).toFixed(1);
  page.hash.dataset.drawsPerSecond = (draws / seconds).toFixed(1);
  page.hash.dataset.seconds = seconds.toFixed(2);
}

function replayBytes(name, bytes) {
  const path = '/replay.rec';
  Module.FS.writeFile(path, bytes);
  const error = gameCall('lanebrook_replay', 'string', ['string'], [path]);
  if (error) {
    say('The recording ' + name + ' cannot be replayed: ' + error);
    return false;
  }
  page.hash.textContent = '';
  delete page.hash.dataset.ended;
  page.replayStart = { time: performance.now(), frames: gameCall('lanebrook_frames', 'number'),
                       draws: gameCall('lanebrook_draws', 'number') };
  say('Replaying ' + name + ' (Up / Down: faster / slower; Escape ends it).');
  return true;
}

async function replayFromPage(name) {
  if (!recordingNameIsPlain(name)) {
    say('The address names no recording beside the page: ' + name);
    return;
  }
  const response = await fetch(encodeURIComponent(name));
  if (!response.ok) {
    say('The recording ' + name + ' cannot be fetched: ' + response.status + ' ' + response.statusText);
    return;
  }
  replayBytes(name, new Uint8Array(await response.arrayBuffer()));
}

function saveRecording() {
  const text = gameCall('lanebrook_recording', 'string');
  if (!text) {
    say('A replay has no recording of its own: start a new game to record one.');
    return;
  }
  const stamp = new Date().toISOString().slice(0, 19).replace(/:/g, '-');
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  link.download = 'lanebrook-' + stamp + '.rec';
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

function cell(row, text, className) {
  const td = row.insertCell();
  td.textContent = text;
  if (className) td.className = className;
  return td;
}

// A frame's boxes: each ball's mark, a split's count ringed.
function frameCell(row, frame) {
  const td = cell(row, '');
  [...frame.marks].forEach((mark, ball) => {
    const box = document.createElement('span');
    box.textContent = mark;
    box.className = frame.splits[ball] ? 'box split' : 'box';
    td.appendChild(box);
  });
  const total = document.createElement('div');
  total.textContent = frame.total >= 0 ? frame.total : '\u00a0';
  td.appendChild(total);
}

// The game of frames' sheet, as the desktop draws it over the lane; none in free play.
function showSheet(sheet) {
  const table = page.sheet;
  table.replaceChildren();
  table.hidden = sheet === null;
  if (sheet === null) return;
  // What acts now, as the desktop's sign beside the sheet says it.
  table.createCaption().textContent = sheet.keys.join(' \u00b7 ');
  const head = table.createTHead().insertRow();
  ['', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 'total', ''].forEach((title) => cell(head, title));
  const body = table.createTBody();
  sheet.rows.forEach((player, index) => {
    const row = body.insertRow();
    if (index === sheet.up) row.className = 'up';
    cell(row, player.name, 'name');
    player.frames.forEach((frame) => frameCell(row, frame));
    cell(row, player.total >= 0 ? player.total : '', 'total');
    const [counted, pins] = sheet.counted;
    cell(row, counted === index ? pins + (pins === 1 ? ' pin' : ' pins') : '', 'counted');
  });
}

// The sound as the checkbox and the slider say; a refusal unticks the box.
function applySound() {
  const volume = Number(page.volume.value);
  const fault = gameCall('lanebrook_sound', 'string', ['number', 'number'],
                         [page.sound.checked ? 1 : 0, volume]);
  if (fault) {
    page.sound.checked = false;
    say('No sound: ' + fault);
  } else if (page.sound.checked && !navigator.userActivation?.hasBeenActive) {
    say('Sound on: the browser plays it once you click or press a key on the page.');
  }
}

// ?sound=1 turns it on, ?volume=N (0 to 100) sets its volume; anything else is left alone.
function soundFromAddress(address) {
  const volume = address.get('volume');
  if (volume !== null && /^[0-9]{1,3}$/.test(volume) && Number(volume) <= 100)
    page.volume.value = volume;
  if (address.get('sound') !== '1') return;
  page.sound.checked = true;
  applySound();
}

function newGame(players) {
  const fault = gameCall('lanebrook_new_game', 'string', ['string'], [players]);
  if (fault) {
    say('No game for those players: ' + fault);
    return;
  }
  page.replayStart = null;
  say((players ? 'A game of ten frames for ' + players : 'Free play') +
      ': click into the lane to take the mouse.');
}

function wireButtons() {
  document.getElementById('save').addEventListener('click', saveRecording);
  document.getElementById('new-game').addEventListener('click', () => {
    newGame(document.getElementById('players').value.trim());
  });
  document.getElementById('fullscreen').addEventListener('click', () => {
    page.canvas.requestFullscreen().catch((e) => say('No full screen: ' + e.message));
  });
  document.getElementById('pick').addEventListener('change', async (event) => {
    const file = event.target.files[0];
    if (file) replayBytes(file.name, new Uint8Array(await file.arrayBuffer()));
    event.target.value = '';
  });
  page.canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  page.sound.addEventListener('change', applySound);
  page.volume.addEventListener('input', () => {
    if (page.sound.checked) applySound();
  });
}

var Module = {
  canvas: page.canvas,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  // The game says what a player cannot see in the console: a game or a replay that ended.
  lanebrookNews: (text) => {
    say(text);
    const hash = /world ([0-9a-f]{16})$/.exec(text);
    if (!hash) return;
    showFigures();
    page.hash.textContent = hash[1];
    page.hash.dataset.ended = text;
    document.title = 'Lanebrook - ' + text;
  },
  lanebrookSheet: showSheet,
  // main has made the game: the page's controls work from now on.
  lanebrookReady: () => {
    page.loading.hidden = true;
    wireButtons();
    const address = new URLSearchParams(location.search);
    soundFromAddress(address);
    const players = address.get('players');
    if (players) {
      document.getElementById('players').value = players;
      newGame(players);
    }
    const name = address.get('replay');
    if (name) replayFromPage(name);
  },
  onAbort: (what) => {
    page.stopped = 'The game stopped: ' + what;
    say(page.stopped);
  },
};

// For tests: the game's hash (as lanebrook-trace --hash prints it) and scripted input.
window.lanebrook = {
  hash: () => gameCall('lanebrook_world_hash', 'string'),
  key: (virtualKey, down) => Module._lanebrook_key(virtualKey, down ? 1 : 0),
  button: (right, down) => Module._lanebrook_button(right ? 1 : 0, down ? 1 : 0),
  motion: (dx) => Module._lanebrook_motion(dx),
  recording: () => gameCall('lanebrook_recording', 'string'),
  ticks: () => gameCall('lanebrook_ticks', 'number'),
  frames: () => gameCall('lanebrook_frames', 'number'),
  draws: () => gameCall('lanebrook_draws', 'number'),
  ended: () => gameCall('lanebrook_ended', 'number') === 1,
  stopped: () => page.stopped || '',  // why the program aborted, if it did
  // What the sound output has played: buffers filled, samples not silent, the loudest one.
  sound: () => Module.lanebrookSoundFigures || { buffers: 0, loudSamples: 0, peak: 0 },
};
