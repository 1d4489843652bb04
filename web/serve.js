// A small static server for the built site: node web/serve.js [site dir] [port]
// Serves on 127.0.0.1 only. Also used by the browser tests, which start and stop it. Answers
// If-Modified-Since with 304 as static servers do. With {plain: true} it sends no
// Cache-Control, as Python's http.server and nginx by default do, so that the browser keeps
// old files for a while by its own rule; onRequest(path, status, bytes) hears of every answer.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
};

function serveSite(root, port, host = '127.0.0.1', {plain = false, onRequest = () => {}} = {}) {
  const base = path.resolve(root);
  const server = http.createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, {Allow: 'GET, HEAD'}).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://site').pathname);
    } catch (error) {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(base, path.normalize(name));
    if (!file.startsWith(base + path.sep)) {
      response.writeHead(404).end();
      return;
    }
    fs.stat(file, (statError, stat) => {
      if (statError || !stat.isFile()) {
        onRequest(name, 404, 0);
        response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
        return;
      }
      const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
      const since = Date.parse(request.headers['if-modified-since'] || '');
      const headers = {'Last-Modified': modified.toUTCString()};
      if (!plain) headers['Cache-Control'] = 'no-cache';
      if (!Number.isNaN(since) && modified.getTime() <= since) {
        onRequest(name, 304, 0);
        response.writeHead(304, headers).end();
        return;
      }
      fs.readFile(file, (error, data) => {
        if (error) {
          onRequest(name, 404, 0);
          response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
          return;
        }
        onRequest(name, 200, data.length);
        response.writeHead(200, {
          'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
          'Content-Length': data.length,
          ...headers,
        });
        response.end(request.method === 'HEAD' ? undefined : data);
      });
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = {serveSite};

if (require.main === module) {
  const root = process.argv[2] || path.join(__dirname, '..', 'build-web', 'site');
  const port = Number(process.argv[3] || 8080);
  serveSite(root, port).then(
      (server) => {
        const address = server.address();
        console.log(`Serving ${root} at http://${address.address}:${address.port}/`);
      },
      (error) => {
        console.error(`cannot serve on port ${port}: ${error.message}`);
        process.exit(1);
      });
}
