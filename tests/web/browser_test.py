#!/usr/bin/python3
"""The browser's game in headless Chromium, checked against the desktop's lanebrook-trace.

    tests/web/browser_test.py BUILD_WEB TRACE RENDER [OUT]

Serves BUILD_WEB (make web's folder) on a free local port, loads the page in headless
Chromium (SwiftShader's GL) and drives it over the DevTools protocol:
  1. the page replays the stored recording beside it (?replay=pocket-strike.rec) to its end:
     its world hash must be the one lanebrook-trace --hash gives the same file, and the
     canvas's last picture must look like the one lanebrook-render (RENDER) draws of the same
     tick at the same size: their mean absolute difference under PICTURE_TOLERANCE;
     and with the sound off (as it is unless asked for) the page makes no AudioContext;
  2. a game of frames for two players (?players=Ann,Bo) played in the page by scripted input
     (the pointer moved, a click, ticks run) shows its score sheet in HTML, and is saved as the
     page saves it: lanebrook-trace must replay it to its end line's hash, the page's world;
  3. the same replay with the sound on (?sound=1, its volume from the address) plays through
     one AudioContext to the same world, its node's buffers loud at the page's volume and
     silent at volume 0 (Chromium is told to allow sound with no click, and plays it to a
     fake device where there is none).
Screenshots and the saved recording go to OUT (default BUILD_WEB/web-test). The page's frames
and draws a second during the replay are printed: figures, not checked. Exit status 0 when
all hold. No check depends on time: each wait ends on the page's own state, and only a
page that never gets there (60 s of nothing) fails the test.
"""
import asyncio
import base64
import functools
import http.server
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import urllib.request

import websockets

RECORDING = 'pocket-strike.rec'
STUCK_SECONDS = 60  # no progress at all for this long: the page is broken, not slow
# ImageMagick's normalised mean absolute difference (0 same, 1 white against black) between
# the canvas and the desktop's picture at the replay's end (753 x 565 in this window). Measured
# with SwiftShader: 0.0011 for the same picture (WebGL's emulated lighting and sampling against
# Mesa's); 0.0034 with the ball painted out, 0.0065 with a lying pin painted out, 0.44 black.
PICTURE_TOLERANCE = 0.0025
# A hundredth of full scale. The stored strike heard at volume 60 peaks near 19 200 (headless
# Chromium, a fake device); an output that drops the game's samples or scales them to nothing
# stays under it.
LOUD_PEAK = 328
# Counts the AudioContexts the page makes, before any of its own scripts run.
COUNT_AUDIO_CONTEXTS = """
window.audioContextsMade = 0;
for (const name of ['AudioContext', 'webkitAudioContext']) {
  const Made = window[name];
  if (!Made) continue;
  window[name] = class extends Made {
    constructor(...args) { super(...args); ++window.audioContextsMade; }
  };
}
"""


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def start_chromium(profile):
    chromium = subprocess.Popen(
        ['chromium', '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--no-sandbox', '--remote-debugging-port=0', '--user-data-dir=' + profile,
         '--window-size=800,800', '--no-first-run', '--autoplay-policy=no-user-gesture-required',
         'about:blank'],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for line in chromium.stderr:
        found = re.search(r'DevTools listening on (ws://\S+)', line)
        if found:
            threading.Thread(target=chromium.stderr.read, daemon=True).start()  # keep it drained
            return chromium, found.group(1)
    raise RuntimeError('chromium did not start its DevTools server')


class Page:
    """One tab, spoken to over the DevTools protocol."""

    def __init__(self, socket):
        self.socket = socket
        self.next_id = 0
        self.console = []  # the page's console lines and uncaught exceptions, for a failure

    async def call(self, method, **params):
        self.next_id += 1
        await self.socket.send(json.dumps({'id': self.next_id, 'method': method, 'params': params}))
        while True:
            message = json.loads(await self.socket.recv())
            self.note(message)
            if message.get('id') == self.next_id:
                if 'error' in message:
                    raise RuntimeError(method + ': ' + message['error']['message'])
                return message['result']

    def note(self, message):
        params = message.get('params', {})
        if message.get('method') == 'Runtime.consoleAPICalled':
            self.console.append(' '.join(str(a.get('value', a.get('description', '')))
                                         for a in params.get('args', [])))
        elif message.get('method') == 'Runtime.exceptionThrown':
            details = params.get('exceptionDetails', {})
            thrown = details.get('exception', {})
            self.console.append('exception: ' + str(thrown.get('description', thrown.get(
                'value', details.get('text', '')))))

    async def evaluate(self, expression):
        result = await self.call('Runtime.evaluate', expression=expression, returnByValue=True)
        if 'exceptionDetails' in result:
            raise RuntimeError(expression + ': ' + result['exceptionDetails']['text'])
        return result['result'].get('value')

    async def wait_for(self, expression, progress='window.lanebrook && lanebrook.ticks()'):
        """Until `expression` is true; fails only when the page makes no progress at all."""
        last, still = None, 0.0
        # Before the page has loaded its parts, the expression may not yet be one to evaluate.
        guarded = '(() => { try { return %s; } catch (e) { return false; } })()'
        while not await self.evaluate(guarded % expression):
            stopped = await self.evaluate(guarded % 'lanebrook.stopped()')
            if stopped:
                raise RuntimeError(stopped + '\nits console:\n' + '\n'.join(self.console[-20:]))
            now = await self.evaluate(guarded % progress)
            still = still + 0.25 if now == last else 0.0
            last = now
            if still > STUCK_SECONDS:
                messages = await self.evaluate("document.getElementById('messages').textContent + "
                                               "document.getElementById('news').textContent")
                raise RuntimeError('the page is stuck waiting for ' + expression + ': ' + messages +
                                   '\nits console:\n' + '\n'.join(self.console[-20:]))
            await asyncio.sleep(0.25)

    async def screenshot(self, path):
        shot = await self.call('Page.captureScreenshot', format='png')
        with open(path, 'wb') as out:
            out.write(base64.b64decode(shot['data']))


async def open_page(browser_ws, url):
    port = re.search(r':(\d+)/', browser_ws).group(1)
    request = urllib.request.Request('http://127.0.0.1:%s/json/new?about:blank' % port,
                                     method='PUT')
    target = json.load(urllib.request.urlopen(request))
    socket = await websockets.connect(target['webSocketDebuggerUrl'], max_size=None)
    page = Page(socket)
    await page.call('Page.enable')
    await page.call('Runtime.enable')
    await page.call('Page.addScriptToEvaluateOnNewDocument', source=COUNT_AUDIO_CONTEXTS)
    await page.call('Page.navigate', url=url)
    return page


def trace_hash(trace, recording):
    run = subprocess.run([trace, '--hash', recording], capture_output=True, text=True)
    return run.returncode, run.stdout.strip(), run.stderr.strip()


def picture_difference(shown, expected):
    """ImageMagick's normalised mean absolute difference of two pictures, or None."""
    run = subprocess.run(['compare', '-metric', 'MAE', shown, expected, 'null:'],
                         capture_output=True, text=True)
    found = re.search(r'\(([0-9.e+-]+)\)', run.stderr)
    if run.returncode > 1 or not found:
        print('compare could not compare %s with %s: %s' % (shown, expected, run.stderr.strip()))
        return None
    return float(found.group(1))


async def canvas_picture(page, path):
    """The canvas's picture as it is (its context keeps the drawing buffer) into `path`."""
    data = await page.evaluate("document.getElementById('canvas').toDataURL('image/png')")
    with open(path, 'wb') as picture:
        picture.write(base64.b64decode(data.split(',', 1)[1]))
    return await page.evaluate("document.getElementById('canvas').width + 'x' + "
                               "document.getElementById('canvas').height")


def desktop_picture(render, recording, tick, size, out):
    """lanebrook-render's picture of `recording` after `tick` ticks, at `size`, or None."""
    folder = os.path.join(out, 'desktop')
    run = subprocess.run([render, recording, '--out', folder, '--size', size, '--from', str(tick),
                          '--to', str(tick)], capture_output=True, text=True)
    path = os.path.join(folder, 'frame_%06d.png' % tick)
    if run.returncode != 0 or not os.path.exists(path):
        print('lanebrook-render failed (status %d): %s' % (run.returncode, run.stderr.strip()))
        return None
    return path


async def replay_stored(browser_ws, base, trace, render, folder, out):
    page = await open_page(browser_ws, base + 'index.html?replay=' + RECORDING)
    await page.wait_for("document.getElementById('world-hash').dataset.ended !== undefined")
    shown = await page.evaluate("document.getElementById('world-hash').textContent")
    figures = await page.evaluate("JSON.stringify(document.getElementById('world-hash').dataset)")
    await page.screenshot(os.path.join(out, 'replay-end.png'))
    # The game has ended: no more ticks run, and the last picture stays on the canvas.
    tick = int(await page.evaluate('lanebrook.ticks()'))
    canvas = os.path.join(out, 'replay-end-canvas.png')
    size = await canvas_picture(page, canvas)
    status, expected, error = trace_hash(trace, os.path.join(folder, RECORDING))
    print('replay of %s in the page: world %s; lanebrook-trace --hash: %s (status %d) %s'
          % (RECORDING, shown, expected, status, error))
    print('page figures during the replay:', figures)
    desktop = desktop_picture(render, os.path.join(folder, RECORDING), tick, size, out)
    difference = picture_difference(canvas, desktop) if desktop else None
    print('the canvas after tick %d (%s) against lanebrook-render\'s: mean absolute difference '
          '%s (tolerance %g)' % (tick, size, difference, PICTURE_TOLERANCE))
    same_picture = difference is not None and difference < PICTURE_TOLERANCE
    contexts = await page.evaluate('window.audioContextsMade')
    print('AudioContexts made with the sound off: %s' % contexts)
    return status == 0 and shown == expected and same_picture and contexts == 0


async def record_in_page(browser_ws, base, trace, out):
    page = await open_page(browser_ws, base + 'index.html?players=Ann,Bo')
    await page.wait_for('window.lanebrook && lanebrook.ticks() > 0')
    # The page as a player would have it: focused (the game then wants the mouse), the
    # pointer moved 72 pixels right, a click to throw, and the ball let run for a while.
    await page.evaluate("window.dispatchEvent(new FocusEvent('focus'))")
    start = await page.evaluate('lanebrook.ticks()')
    await page.wait_for('lanebrook.ticks() > %d' % (start + 300))
    await page.evaluate('lanebrook.motion(72)')
    await page.wait_for('lanebrook.ticks() > %d' % (start + 600))
    await page.evaluate('lanebrook.button(false, true); lanebrook.button(false, false)')
    await page.wait_for('lanebrook.ticks() > %d' % (start + 3000))
    # In one evaluation, so that no animation frame runs ticks between the two.
    text, page_hash = json.loads(await page.evaluate(
        'JSON.stringify([lanebrook.recording(), lanebrook.hash()])'))
    sheet = await page.evaluate("document.getElementById('sheet').hidden ? '' : "
                                "document.getElementById('sheet').textContent")
    await page.screenshot(os.path.join(out, 'played.png'))
    path = os.path.join(out, 'played-in-page.rec')
    with open(path, 'w') as saved:
        saved.write(text)
    status, replayed, error = trace_hash(trace, path)
    clicks = text.count(' lclick')
    print('played in the page: %d lines, %d click(s); page world %s; lanebrook-trace --hash: %s '
          '(status %d) %s' % (text.count('\n'), clicks, page_hash, replayed, status, error))
    print('its score sheet in the page:', sheet)
    return (status == 0 and replayed == page_hash and clicks == 1 and ' cursor ' in text and
            'game "Ann" "Bo"' in text and 'Ann' in sheet and 'Bo' in sheet)


async def replay_heard(browser_ws, base, trace, folder):
    """The stored replay with the sound on: the same world, and the sound as loud as asked."""
    status, expected, error = trace_hash(trace, os.path.join(folder, RECORDING))
    held = status == 0
    for volume, loud in ((60, True), (0, False)):
        page = await open_page(browser_ws, base + 'index.html?replay=%s&sound=1&volume=%d'
                               % (RECORDING, volume))
        await page.wait_for("document.getElementById('world-hash').dataset.ended !== undefined")
        figures = await page.evaluate(
            "JSON.stringify(document.getElementById('world-hash').dataset)")
        ended = await page.evaluate('lanebrook.sound().buffers')
        # The node's buffers after the end carry what the last ticks handed over: a few more,
        # so that all of the replay's sound has been rendered.
        await page.wait_for('lanebrook.sound().buffers > %d' % (ended + 8),
                            progress='lanebrook.sound().buffers')
        shown = await page.evaluate("document.getElementById('world-hash').textContent")
        heard = await page.evaluate('lanebrook.sound()')
        contexts = await page.evaluate('window.audioContextsMade')
        print('replay of %s with the sound on at volume %d: world %s (lanebrook-trace: %s), '
              '%s AudioContext(s), %d buffers, %d samples not silent, peak %d'
              % (RECORDING, volume, shown, expected, contexts, heard['buffers'],
                 heard['loudSamples'], heard['peak']))
        print('page figures during the replay with the sound on at volume %d: %s'
              % (volume, figures))
        as_loud = heard['peak'] > LOUD_PEAK if loud else heard['loudSamples'] == 0
        held = held and shown == expected and contexts == 1 and as_loud
        await page.socket.close()
    return held


async def main():
    folder, trace, render = (os.path.abspath(path) for path in sys.argv[1:4])
    out = os.path.abspath(sys.argv[4] if len(sys.argv) > 4 else os.path.join(folder, 'web-test'))
    os.makedirs(out, exist_ok=True)
    server = serve(folder)
    base = 'http://127.0.0.1:%d/' % server.server_address[1]
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        chromium, browser_ws = start_chromium(profile)
        try:
            replayed = await replay_stored(browser_ws, base, trace, render, folder, out)
            recorded = await record_in_page(browser_ws, base, trace, out)
            heard = await replay_heard(browser_ws, base, trace, folder)
        finally:
            chromium.terminate()
            chromium.wait()
    server.shutdown()
    print('replay of the stored recording:', 'same world and picture' if replayed else 'FAILED')
    print('recording made in the page:', 'replays on the desktop' if recorded else 'FAILED')
    print('replay with the sound on:', 'heard, same world' if heard else 'FAILED')
    return 0 if replayed and recorded and heard else 1


if __name__ == '__main__':
    sys.exit(asyncio.run(main()))
